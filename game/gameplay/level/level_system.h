// Runs a level: chooses its row, starts its stages, grants the one continue and ends it as won, lost or skipped.
// Every step is announced on the gameplay dispatcher; the state itself is `LevelDataCtrl`'s.
#pragma once

#include <array>
#include <vector>

#include "game/gameplay/base/game_system_base.h"
#include "platform/tween/tween.h"

namespace tarvok {

class LevelSystem final : public GameSystemBase {
public:
    void Init() override;

    // Each takes effect at once, and goes on a second later.
    void StageWin();
    void StageFailed();
    // Ends the level as won, at once.
    void LevelSkip();
    void AddScore(int score);

private:
    using LevelIds = std::vector<int>;

    void AddListener() override;
    void OnPlayGameStart();

    void LevelStart();
    void StageStart();
    void StageExtraLife();
    void CheckLevelPass();
    void DelaySendLevelFailed();
    void LevelWin();
    void LevelFailed();
    void EndPlay();

    void ChooseLevelConfig();
    void CreateRandomLevelConfigAfter100Level();
    void CreateRandomLevelByType(LevelType type);
    void CreateRandomNormalLevelFrom1To10();
    void PickFrom(const LevelIds& candidates);

    std::array<LevelIds, kLevelTypeCount> levelTypeConfigs;  // By `LevelType`, in table order.
    platform::Tween afterStage_;
};

}  // namespace tarvok
