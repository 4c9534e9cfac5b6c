/*
 * Waits for the game start message and then builds the whole game world: a scene root, the pools
 * and five systems. The systems are owned by one list, and the named handles only point into it,
 * so clearing the list is what ends them. Build order matters, because later systems use scene
 * layers and pools that earlier steps set up.
 */
#include "game/gameplay/game_ctrl.h"

#include "framework/core/app/app_obj_const.h"
#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/gameplay/base/object_pool_manager.h"
#include "game/gameplay/board/spin_board_system.h"
#include "game/gameplay/effects/effect_system.h"
#include "game/gameplay/effects/game_environment.h"
#include "game/gameplay/game_play_world.h"
#include "game/gameplay/knife/knife_system.h"
#include "game/gameplay/level/level_system.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {

GameCtrl& GameCtrl::Instance() { return GetCtrl<GameCtrl>(); }

void GameCtrl::AddListener() { Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &GameCtrl::OnAppStart)); }

template <class System>
void GameCtrl::Build(Handle<System>& system) {
    Owned<System> created = Create<System>();
    // The handle is taken before the move, which leaves `created` empty, and is set before Init
    // runs.
    system = created.get();
    systems_.push_back(std::move(created));
    system->Init();
}

void GameCtrl::OnAppStart() {
    // A restart replaces the world.
    systems_.clear();
    if (AppObjConst::GamePlayGo) AppObjConst::GamePlayGo->Destroy();

    AppObjConst::GamePlayGo = SceneObject::Create(AppObjConst::GamePlayGoName);
    AppObjConst::GamePlayGo->AddComponent<GamePlayWorld>();
    // Has to precede the systems: EffectSystem::Init already takes an object from a pool.
    ObjectPoolManager::Instance().Init();
    AudioMgr::Instance().SetBgmVolume(0);

    // First, because creating the environment fills the layers to which the board and the effects
    // attach.
    Build(gameEnvironmentSystem);
    Build(levelSystem);
    Build(knifeSystem);
    Build(spinBoardSystem);
    Build(effectSystem);
    SetPreferenceNewCashRange();
}

void GameCtrl::SetPreferenceNewCashRange() {
    constexpr int kNewPlayerSeconds = 120;
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    // Reads loginData without a check, so the game may start only after a login has filled it.
    const auto gap =
        static_cast<int32_t>(DateTimeMgr::Instance().ServerTickTimeStamp - GetModel<LoginModel>().loginData->reg_time);
    if (preferences.IsNewCashRangeRule()) {
        LogUtil::LogWarning("has use new cashRange since last login");
    } else if (gap < kNewPlayerSeconds) {
        // A player registered 119 seconds ago gets the new rule and one at 120 does not. Once set,
        // the flag is never cleared here, so it outlasts the two minutes.
        preferences.SetIsNewCashRangeRule(true);
    }
    LogUtil::LogWarningFormat("regTimeGap:{0},IsNewCashRangeRule: {1}", gap, preferences.IsNewCashRangeRule());
}

}  // namespace tarvok
