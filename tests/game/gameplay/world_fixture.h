// The whole game, with short ways to the gameplay world and a record of its messages.
#pragma once

#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/board/spin_board_system.h"
#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/knife/knife_system.h"
#include "game/gameplay/level/level_system.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tests/support/journey.h"
#include "tests/support/tables.h"
#include "tools/drive/play.h"
#include "tools/drive/start_level.h"

namespace tarvok {

class WorldTest : public test::Journey {
protected:
    static LevelDataCtrl& Data() { return LevelDataCtrl::Instance(); }
    static PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }
    static SpinBoard& Board() { return GameCtrl::Instance().spinBoardSystem->Board(); }
    static LevelSystem& Levels() { return *GameCtrl::Instance().levelSystem; }
    static KnifeSystem& Knives() { return *GameCtrl::Instance().knifeSystem; }
    static void Send(MsgId ctrlMsg) { CtrlDispatcher::Instance().Dispatch(ctrlMsg); }
    static void Throw() { GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::ShootKnife); }

    // How often the message is sent from now on.
    template <class Dispatcher>
    const int& Count(MsgId id) {
        int& count = counts_.emplace_back();
        Dispatcher::Instance().AddListener(id, BindUnowned([&count] { ++count; }));
        return count;
    }

    // Makes level 1 a single such stage, with the rule's speeds in degrees a second, and lets its board grow in.
    void StartStage(int knives, std::string rule, std::vector<int> startKnives = {}) {
        test::ChangeRow<LevelVOModel>(1, [](LevelVO& level) {
            level.speedNum = 1;
            level.keyProbability = 0;
            level.stageIDs.resize(1);
        });
        const int stageId = LevelVOModel::Instance().RequireVO(1)->stageIDs[0];
        test::ChangeRow<StageVOModel>(stageId, [&](StageVO& stage) {
            stage.nifeCount = knives;
            stage.hasStartKnife = !startKnives.empty();
            stage.startKnifeAngle = std::move(startKnives);
        });
        test::ChangeRow<SingleMotionVOModel>(StageVOModel::Instance().RequireVO(stageId)->combineMotionID,
                                             [&](SingleMotionVO& motion) { motion.rule = std::move(rule); });
        drive::StartLevel(1);
        Game().Run(0.5);
    }

    // So that this angle of the board faces the hand.
    static void Face(float angle) { Board().sceneObject->SetLocalRotation(angle - 180); }

private:
    std::deque<int> counts_;
};

}  // namespace tarvok
