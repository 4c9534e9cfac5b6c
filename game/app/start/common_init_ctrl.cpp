#include "game/app/start/common_init_ctrl.h"

#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"

namespace tarvok {

void CommonInitCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, Bind(this, &CommonInitCtrl::InitCommonTools));
}

void CommonInitCtrl::InitCommonTools() { CommonGlobal::Instance().Init(); }

}  // namespace tarvok
