// Chooses the level's board, and turns it by the stage's rules.
#pragma once

#include <array>
#include <vector>

#include "game/gameplay/base/game_system_base.h"
#include "game/gameplay/board/spin_board.h"

namespace tarvok {

struct RotateRule;

class SpinBoardSystem final : public GameSystemBase {
public:
    void Init() override;
    // Each frame.
    void Tick();

    bool CanHitKnifeToBoard() const { return spinBoard->CanHitKnifeToBoard(); }
    SpinBoard& Board() const { return *spinBoard; }
    // The boards of the level's type take turns; nothing is random.
    std::shared_ptr<const SpinBoardVO> GetRandomSpinBoardConfigForCurrentLevel() const;

private:
    void AddListener() override;

    void OnLevelStart();
    void OnStageStart();
    void OnStageExtraLife();
    void OnKnifeOnSpinBoard();
    void StopBoard();

    void ExcuteRotateRule(std::string_view rules);
    void ParseOneRule(std::string_view text);
    void AddSequence(RotateRule rule);
    void OnChangeSpeed(float newSpeed) { levelData().CurrentSpinBoardSpeed = newSpeed; }

    platform::Tween rotateSequence;
    float lastSpeed = 0;  // What a continue resumes with.
    std::array<std::vector<std::shared_ptr<const SpinBoardVO>>, kLevelTypeCount> levelTypeSpinBoards;
    Owned<SpinBoard> spinBoard;
};

}  // namespace tarvok
