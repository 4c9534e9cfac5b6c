/*
 * Sends the friend's code that the player typed and plays the diamond reward when the server
 * accepts it. The loading overlay goes up with the request and comes down with the answer. Success
 * then runs as a chain of callbacks: congratulation view, flying diamonds, and finally the closing
 * of both windows. A failure at any point before that chain shows the error in the popup, if it is
 * still open.
 */
#include "game/social/invite/referral_code_ui.h"

#include "framework/core/app/app.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/protocol/social_messages.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "game/social/invite/invited_wake_up_global.h"

namespace tarvok {

void ReferralCodeUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C501_invite",
            .assetName = "com_referralCodePop",
            .layerType = UILayerType::Top,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void ReferralCodeUI::OnOpen(const Payload& /*args*/) {
    ui->text_invateRewards->SetText(Format("+ {0}", InvitedWakeUpGlobal::Instance().BeInviteReward()));
}

void ReferralCodeUI::ShowError() { ui->cont_ErrTextShow->SetSelectedIndex(ui->Errtextshow_haveErr); }
void ReferralCodeUI::OnInviteGoEvent() { Ctrl().OnInvitedGoEvent(ui->textp_InputCode->Text()); }

void ReferralCodeUIRealize::OnBind() {
    ui->btn_inviteGo->onClick.Add(Bind(this, &ReferralCodeUIRealize::OnInviteGoEvent));
    ui->btn_close->onClick.Add(Bind(this, &ReferralCodeUI::CtrlCloseUI));
}

ReferralCodeUICtrl::ReferralCodeUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenReferralCodeUI, UICtrlMsg::C_CloseReferralCodeUI, CommonUIConfig::InviteUI) {}

void ReferralCodeUICtrl::AddListener() { OpenOn(ctrlDispatcher, CtrlMsg::OpenReferralCode); }
void ReferralCodeUICtrl::AddServerListener() {
    ListenServer<S2C_invited>(Bind(this, &ReferralCodeUICtrl::OnS2C_invited));
}

void ReferralCodeUICtrl::CloseUI(const Payload& args) {
    // The popup is closed before the message goes out, so whatever the next start step opens does
    // not meet this one still open.
    ScreenCtrl::CloseUI(args);
    ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
}

void ReferralCodeUICtrl::OnInvitedGoEvent(const std::string& inputCode) {
    C2S_invited request;
    request.Data().code = inputCode;
    // An empty code is never sent. It ends in the same error as a failed send, and in neither case
    // is the overlay opened.
    if (!inputCode.empty() && request.Send()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Open, Payload::Share(WaitTimeActionClass{.waitTime = -1}));
    } else if (IsOpen()) {
        ui->ShowError();
    }
    // Counts each press, including those that sent nothing.
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::invite_ui_invite_link_input_btn_click);
}

void ReferralCodeUICtrl::OnS2C_invited(const S2C_invited& message) {
    // Comes before the error check, so that the overlay goes away on either outcome.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
    if (message.HasError()) {
        if (IsOpen()) ui->ShowError();
        return;
    }
    // The amount comes from the login configuration, not from the answer, and any fraction is cut
    // off. The callback below takes its own copy, as this function may have returned by the time
    // it runs.
    const int diamond = static_cast<int>(InvitedWakeUpGlobal::Instance().BeInviteReward());
    CommonGlobal::Instance().ShowInterstitialCongratulateView(CommonGlobal::kDiamondsPicture, diamond,
                                                              CommonGlobal::kDiamondsText,
                                                              Bind(this, [this, diamond] { FlyReward(diamond); }));
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::invite_ui_invite_link_input_success);
}

// The server has booked the reward by now.
void ReferralCodeUICtrl::FlyReward(int diamond) {
    const CommonGlobal& hub = CommonGlobal::Instance();
    // The balance already includes the reward, so the count starts below it: with 1500 now and a
    // reward of 500, it runs from 1000 to 1500.
    hub.ShowRewardAni(RewardType::diamond, hub.Diamonds() - diamond, hub.Diamonds(),
                      Bind(this, &ReferralCodeUICtrl::OnRewardLanded));
}

// The congratulation view stays up until the diamonds have landed; only then do it and the popup
// close.
void ReferralCodeUICtrl::OnRewardLanded() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CongratulationUI_Close);
    Close();
}

}  // namespace tarvok
