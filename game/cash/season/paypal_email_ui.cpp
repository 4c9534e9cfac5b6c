/*
 * Collects the payout address and passes it on as a message once the entries agree and the player
 * is logged in. The login check can switch the window to its login page, and a finished login
 * brings the e-mail page back. The controller turns outside messages into page changes.
 */
#include "game/cash/season/paypal_email_ui.h"

#include "framework/net/channel/channel.h"
#include "game/app/common/check_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvok {

void PayPalEmailUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G020_paypalEmail",
            .assetName = "com_paypalEmail",
            .layerType = UILayerType::Top,
            .isNeedUIAnimation = true};
}

void PayPalEmailUI::OnBind() {
    ui->btn_close->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
    ui->btn_redeem->onClick.Add(Bind(this, &PayPalEmailUI::OnRedeemClick));
    ui->btn_facebook->onClick.Add(Bind(this, [] { Channel::Current().facebookLogin(); }));
    ui->btn_google->onClick.Add(Bind(this, [] { Channel::Current().googleLogin(); }));
}

void PayPalEmailUI::OnOpen(const Payload& /*args*/) { ui->com_raypal->text_Paypal->SetText(""); }
// The enum value is used as the page index, so the order in Page must match the pages of
// `cont_showStatus`.
void PayPalEmailUI::Show(Page page) { ui->cont_showStatus->SetSelectedIndex(static_cast<int>(page)); }

void PayPalEmailUI::OnRedeemClick() {
    const CommonGlobal& common = CommonGlobal::Instance();
    const CheckMgr& check = CheckMgr::Instance();
    const std::string& email = ui->textp_email->Text();
    const std::string& retyped = ui->textp_retype->Text();

    if (email.empty() || retyped.empty()) return common.ShowTips("EMAIL IS BLANK");
    // This stops the player only if both entries are malformed. If just one is, the two differ,
    // and the comparison below catches it.
    if (!check.IsEmail(email) && !check.IsEmail(retyped)) return common.ShowTips("EMAIL NOT RIGHT");
    if (email != retyped) return common.ShowTips("EMAIL NOT EQUAL");
    // The redeem is not resumed after the login; the player has to press the button again on the
    // e-mail page.
    if (!common.LoginFacebookOrGoogleStatus()) return Show(Page::Login);
    RedeemCard();
}

void PayPalEmailUI::RedeemCard() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalActivity_RedeemCard, ui->textp_retype->Text());
}

PayPalEmailUICtrl::PayPalEmailUICtrl() : ScreenCtrl(UICtrlMsg::PayPalEmailUI_Open, UICtrlMsg::PayPalEmailUI_Close) {}

void PayPalEmailUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::PayPalEmailUI_RedeemSuccess, IfOpen(&PayPalEmailUI::ShowSuccessPage));
    Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, IfOpen(&PayPalEmailUI::ShowEmailPage));
}

}  // namespace tarvok
