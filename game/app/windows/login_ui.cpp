/*
 * Passes the clicks on two sign-in buttons to the current channel and leaves the outcome to a
 * message, on which the controller closes the window.
 */
#include "game/app/windows/login_ui.h"

#include "framework/net/channel/channel.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvok {

void LoginUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows",
            .assetName = "com_login",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void LoginUI::AddListener() {
    // The button handles are filled by OnBind in the derived class, which must therefore run
    // before this method. The channel is looked up at the click, not when the window is set up.
    btn_facebookLogin->onClick.Add(Bind(this, [] { Channel::Current().facebookLogin(); }));
    btn_googleLogin->onClick.Add(Bind(this, [] { Channel::Current().googleLogin(); }));
    ui->btn_close->onClick.Add(Bind(this, &LoginUI::CtrlCloseUI));
}

void LoginUIRealize::OnBind() {
    btn_facebookLogin = ui->btn_facebookLogin;
    btn_googleLogin = ui->btn_googleLogin;
}

LoginUICtrl::LoginUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenLoginUI, UICtrlMsg::C_CloseLoginUI, CommonUIConfig::LoginUI) {}

void LoginUICtrl::AddListener() { CloseOn(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish); }

}  // namespace tarvok
