/*
 * Drives the game by its own messages: it ends the current play, sends a close to five windows,
 * stores the level's type and number, and only then sends Play_Game.
 */
#include "tools/drive/start_level.h"

#include "framework/core/dispatch/dispatchers.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/gameplay/level/level_types.h"
#include "game/services/preferences/preferences_mgr.h"

namespace drive {

using namespace tarvok;

void StartLevel(int level) {
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Play_GameOver);
    for (const MsgId close : {UICtrlMsg::MainUI_Close, UICtrlMsg::WinUI_Close, UICtrlMsg::DefeatedUI_Close,
                              UICtrlMsg::ExtraLifeUI_Close, UICtrlMsg::CashCongratulationUI_Close}) {
        UICtrlDispatcher::Instance().Dispatch(close);
    }
    // Stored before Play_Game goes out, so its handlers already find the new type and number.
    PreferencesMgr::Instance().SetLastLevelType(LevelTypeValue::kNormal);
    PreferencesMgr::Instance().SetLevel(level);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Play_Game);
}

}  // namespace drive
