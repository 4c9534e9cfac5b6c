#include "game/cash/redeem/redeem_login_ui.h"

#include <cmath>

#include "framework/net/channel/channel.h"
#include "game/app/common/check_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/redeem/redeem_ctrl.h"

namespace tarvok {
namespace {

using UI::C503_redeem::com_login;

bool Require(bool condition, std::string_view tipOtherwise) {
    if (!condition) CommonGlobal::Instance().ShowTips(tipOtherwise);
    return condition;
}

}  // namespace

void RedeemLoginUI::SetUIInfo(UIInfo& info) {
    info = {
        .packageName = "C503_redeem", .assetName = "com_login", .layerType = UILayerType::Top, .isNeedUIMask = true};
}

void RedeemLoginUI::OnOpen(const Payload& /*args*/) {
    giftCard_ = Create<CashCardGCtrl>(ui->com_card);
    payPalCard_ = Create<CashRayPalGCtrl>(ui->com_raypal);
    if (Ctrl().diamondCard) {
        giftCard_->SetData(Ctrl().diamondCard);
        ui->cont_topShow->SetSelectedIndex(com_login::Topshow_giftCard);
    } else if (Ctrl().paypalCard) {
        payPalCard_->SetData(Ctrl().paypalCard);
        ui->cont_topShow->SetSelectedIndex(com_login::Topshow_paypalCard);
    }
}

bool RedeemLoginUI::PassesChecks() const {
    const CheckMgr& check = CheckMgr::Instance();
    const std::string& email = ui->textp_email->Text();
    const std::string& retyped = ui->textp_retype->Text();
    return Require(!email.empty() && !retyped.empty(), "EMAIL IS BLANK") &&
           Require(check.IsEmail(email) || check.IsEmail(retyped), "EMAIL NOT RIGHT") &&
           Require(email == retyped, "EMAIL NOT EQUAL") && Ctrl().JudgeConsumption();
}

void RedeemLoginUI::EmailLogin() {
    if (!PassesChecks()) return;
    if (CommonGlobal::Instance().LoginFacebookOrGoogleStatus()) return Ctrl().RedeemCard(ui->textp_email->Text());
    ui->cont_showStatus->SetSelectedIndex(com_login::Showstatus_login);
}

// On the other pages the player has not asked for the redeem yet, or has had it already.
void RedeemLoginUI::OnSignedIn() {
    if (ui->cont_showStatus->SelectedIndex() != com_login::Showstatus_login) return;
    if (PassesChecks()) Ctrl().RedeemCard(ui->textp_email->Text());
}

void RedeemLoginUI::ShowResult(const Payload& text) {
    ui->cont_showStatus->SetSelectedIndex(com_login::Showstatus_confrim);
    ui->text_errCode->SetText(text.AsText());
}

void RedeemLoginUIRealize::OnBind() {
    ui->btn_redeem->onClick.Add(Bind(this, &RedeemLoginUIRealize::EmailLogin));
    ui->btn_facebook->onClick.Add(Bind(this, [] { Channel::Current().facebookLogin(); }));
    ui->btn_google->onClick.Add(Bind(this, [] { Channel::Current().googleLogin(); }));
    ui->btn_close->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
}

RedeemLoginUICtrl::RedeemLoginUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenCashLoginUI, UICtrlMsg::C_CloseCashLoginUI, CommonUIConfig::RedeemUI) {}

void RedeemLoginUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, IfOpen(&RedeemLoginUI::OnSignedIn));
    Listen(ctrlDispatcher, CtrlMsg::BindMobileFinish, IfOpen(&RedeemLoginUI::OnSignedIn));
    Listen(ctrlDispatcher, CtrlMsg::FinishCardRedeem, IfOpen(&RedeemLoginUI::ShowResult));
}

void RedeemLoginUICtrl::OpenUI(const Payload& args) {
    diamondCard = args.TryShared<GiftCardData>();
    paypalCard = args.TryShared<RedeemVO>();
    ScreenCtrl::OpenUI(args);
}

void RedeemLoginUICtrl::OnClosed() {
    diamondCard = nullptr;
    paypalCard = nullptr;
}

bool RedeemLoginUICtrl::JudgeConsumption() const {
    const CommonGlobal& common = CommonGlobal::Instance();
    if (diamondCard) return Require(common.Diamonds() >= diamondCard->credit, "NOT ENOUGH DIAMONDS");
    return paypalCard && Require(common.Cash() >= std::trunc(common.UseRate() * paypalCard->amount), "NOT ENOUGH CASH");
}

void RedeemLoginUICtrl::RedeemCard(const std::string& email) {
    if (diamondCard) {
        ctrlDispatcher->Dispatch(CtrlMsg::RedeemGifts, Payload::Share(RedeemGiftCardInfo{email, diamondCard}));
    } else if (paypalCard) {
        ctrlDispatcher->Dispatch(CtrlMsg::RedeemPayPal, Payload::Share(RedeemPayPalCardInfo{email, paypalCard}));
    }
}

}  // namespace tarvok
