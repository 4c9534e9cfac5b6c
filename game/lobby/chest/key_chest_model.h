// What lies in the nine key chests, and which of them a touch reveals. The prizes are rolled when the screen opens;
// each touch then draws a big or a little chest, whichever chest was touched.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/module/base_model.h"
#include "game/cash/daily_output/daily_output_global.h"

namespace tarvok {

enum class ChestRewardType { Diamonds = 0, Cash = 1 };

struct ChectBoxReward {
    ChestType type = ChestType::little;
    ChestRewardType rewardType = ChestRewardType::Diamonds;
    float rewardNumber = 0;  // Whole diamonds, or cash in whole cents.
    bool isClaim = false;    // Set by the screen that reveals it.

    bool IsBig() const { return type == ChestType::big; }
    bool IsCash() const { return rewardType == ChestRewardType::Cash; }
    void Dispose() { *this = {}; }
};

class KeyChestModel final : public BaseModel {
public:
    static constexpr int kChestCount = 9;

    // One opening of the screen runs from the first of these to the second.
    void InitChestBoxRewardInfo();
    void DisposeChestBoxRewardsInfo();

    // One draw. Null outside an opening, and once every chest is claimed.
    std::shared_ptr<ChectBoxReward> GetChectBoxReward();

    std::array<std::shared_ptr<ChectBoxReward>, kChestCount> chectBoxRewards;
    int chestKeys = 0;  // Still to spend in this opening.

private:
    void RandomChestBoxReward(ChectBoxReward& chest);
    void RandomBigChestRewardNumber(ChectBoxReward& chest) const;
    ChestRewardType RandomChestRewardType() const;
    ChestType DrawChestType();
    int BigChestsInSet() const;

    // The first and last draw that can be big; the chance rises to certainty at the last.
    std::optional<std::vector<int>> frequencyRange;
    int bigChestNum = 0;
    const DailyRewardsVO* vo = nullptr;
    int openChestCounts = 1;  // The number of the next draw.
    int openBigChestCounts = 0;
};

}  // namespace tarvok
