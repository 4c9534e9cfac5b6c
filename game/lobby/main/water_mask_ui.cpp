/*
 * Opens a system-layer label on Game_Start and fills it with the player's invite code each time it
 * opens.
 */
#include "game/lobby/main/water_mask_ui.h"

#include "framework/net/channel/channel.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/social/invite/invited_wake_up_global.h"

namespace tarvok {

void WaterMaskUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows", .assetName = "com_waterMask", .layerType = UILayerType::System};
}

// The code is read at this moment only. On a LocalDebug channel a code of AB12 shows as
// TestServer_AB12, elsewhere as plain AB12.
void WaterMaskUI::SetCode() {
    const std::string& code = InvitedWakeUpGlobal::Instance().InvitedCode();
    ui->text_code->SetText(Channel::CurrType == ChannelType::LocalDebug ? "TestServer_" + code : code);
}

WaterMaskUICtrl::WaterMaskUICtrl()
    : ScreenCtrl(UICtrlMsg::WaterMaskUI_Open, UICtrlMsg::WaterMaskUI_Close, CommonUIConfig::WaterMaskUI) {}

void WaterMaskUICtrl::AddListener() { OpenOn(ctrlDispatcher, CtrlMsg::Game_Start); }

}  // namespace tarvok
