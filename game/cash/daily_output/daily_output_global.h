// The daily caps on what each source may pay out. Ask a check before offering a reward: a grant that would pass its
// cap is refused whole, and the caller is not told. The counters are preferences. Usable once the game has started.
#pragma once

#include "framework/core/singleton/singleton.h"
#include "framework/foundation/time/date_time.h"

namespace tarvok {

class DailyOutPutModel;
struct DailyRewardsVO;

enum class ChestType { little = 0, big = 1 };

class DailyOutputGlobal final : public Singleton<DailyOutputGlobal> {
public:
    void Init();

    // What has been paid today.
    int TurntableTodayDiamondOutPut() const;
    float TurntableTodayMoneyOutPut() const;
    int LevelTodayDiamondOutPut() const;
    int AdButtonWatchCounts() const;
    int AdButtonTodayDiamondOutPut() const;
    int KeysChestTodayDiamondOutPut() const;
    float KeysChestTodayMoneyOutPut() const;

    int KeysChestDiamondsRemainOutput() const;
    float KeysChestMoneyRemainOutput() const;
    // One full set of chests, each at its highest prize.
    int KeysChestNeedMinimumDiamonds() const;

    bool CanOutPutKeys() const { return KeysChestDiamondsRemainOutput() >= KeysChestNeedMinimumDiamonds(); }
    bool CanOutPutLevelRewards() const;
    bool CanWatchAdButton() const;

    void SaveTurntableTodayDiamond(int diamonds);
    void SaveTurntableTodayMoney(float moneys);
    void SaveLevelTodayDiamond(int diamonds);
    // Also counts the video; the day's last one puts the next off until midnight.
    void SaveAButtonTodayDiamond(int diamonds);
    void SaveKeysChestTodayDiamond(int diamonds, ChestType type);
    void SaveKeysChestTodayMoney(float money);

    // Despite its name, the local midnight at which today began.
    DateTime getTomorrowBegin() const { return DateTime::Now().Date(); }

private:
    const DailyRewardsVO& Today() const;

    Handle<DailyOutPutModel> model;
};

}  // namespace tarvok
