// Builds the gameplay world when the game starts, and owns its five systems.
#pragma once

#include "framework/core/module/base_ctrl.h"

namespace tarvok {

class EffectSystem;
class GameEnvironmentSystem;
class KnifeSystem;
class LevelSystem;
class SpinBoardSystem;

class GameCtrl final : public BaseCtrl {
public:
    static GameCtrl& Instance();

    // Puts a player who registered moments ago on the new cash range, for good.
    void SetPreferenceNewCashRange();

    // Empty until `CtrlMsg::Game_Start`. They hear a gameplay message in this order, after every controller.
    Handle<GameEnvironmentSystem> gameEnvironmentSystem;
    Handle<LevelSystem> levelSystem;
    Handle<KnifeSystem> knifeSystem;
    Handle<SpinBoardSystem> spinBoardSystem;
    Handle<EffectSystem> effectSystem;

private:
    void AddListener() override;
    void OnAppStart();
    template <class System>
    void Build(Handle<System>& system);

    std::vector<Owned<Object>> systems_;
};

}  // namespace tarvok
