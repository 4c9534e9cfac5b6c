/*
 * Fills the invite window from InvitedWakeUpGlobal and turns its buttons into copying, sharing or
 * opening another window. The view only displays; its buttons, apart from the close button, are
 * bound to the controller, which reads the code or link again at the click. The texts are a
 * snapshot, renewed on opening and on each Info_Updated while the window is open.
 */
#include "game/social/invite/invite_ui.h"

#include "framework/net/channel/channel.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "game/social/invite/invited_wake_up_global.h"

namespace tarvok {

void InviteUI::SetUIInfo(UIInfo& info) {
    info = {
        .packageName = "C501_invite", .assetName = "com_invite", .layerType = UILayerType::Top, .isNeedUIMask = true};
}

// Needs the login configuration and the wake-up record to be present, since the rewards and the
// friend count are read through them.
void InviteUI::SetInviteInfo() {
    const InvitedWakeUpGlobal& invites = InvitedWakeUpGlobal::Instance();
    // One page number drives both controllers, so the window and its inner panel agree on cash or
    // diamonds.
    const int giftPage = CommonGlobal::Instance().GiftSwitchInt();
    ui->com_invitedStatus->text_diamondsNumber->SetText(invites.InvitedObtainString());
    ui->com_invitedStatus->cont_invitedStatus->SetSelectedIndex(giftPage);
    ui->cont_invitedStatus->SetSelectedIndex(giftPage);
    ui->btn_invitationCode->text_invitationCode->SetText(invites.InvitedCode());
    ui->btn_invitationLink->text_invitationLink->SetText(invites.InvitedLink());
    // A code can be entered only once, so the button goes dead when the player's record says it
    // has been done.
    ui->btn_beinvited->SetEnabled(!invites.Invited());
    ui->btn_beinvited->SetTitle(Format("BE  INVITED + {0}", invites.BeInviteReward()));
    ui->text_friendNumber->SetText(ToText(invites.Summary()));
    ui->text_invatationRewards->SetText(invites.InviteTotalObtainString());
}

void InviteUIRealize::OnBind() {
    ui->btn_wakeUp->onClick.Add(Bind(&Ctrl(), &InviteUICtrl::OnWakeUp));
    ui->btn_invitationCode->onClick.Add(Bind(&Ctrl(), &InviteUICtrl::OnCopyCode));
    ui->btn_invitationLink->onClick.Add(Bind(&Ctrl(), &InviteUICtrl::OnCopyLink));
    ui->btn_beinvited->onClick.Add(Bind(&Ctrl(), &InviteUICtrl::OnActivationInviteCode));
    ui->btn_shareInvited->onClick.Add(Bind(&Ctrl(), &InviteUICtrl::OnInviteShareClick));
    ui->btn_close->onClick.Add(Bind(this, &InviteUI::CtrlCloseUI));
}

InviteUICtrl::InviteUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenInviteUI, UICtrlMsg::C_CloseInviteUI, CommonUIConfig::InviteUI) {}

// This also brings the button for entering a code up to date once the player's record has changed.
void InviteUICtrl::AddListener() { Listen(ctrlDispatcher, CtrlMsg::Info_Updated, IfOpen(&InviteUI::SetInviteInfo)); }

// Replaces this window with the wake-up one, whereas OnActivationInviteCode leaves it open.
void InviteUICtrl::OnWakeUp() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenWakeUpUI);
    Close();
}

void InviteUICtrl::OnCopyCode() {
    Channel::Current().copy(InvitedWakeUpGlobal::Instance().InvitedCode(), "copy code succeed!");
    // Counts the click; the outcome of the copy is not looked at.
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::invite_ui_invite_code_copy_btn_click);
}

void InviteUICtrl::OnCopyLink() {
    Channel::Current().copy(InvitedWakeUpGlobal::Instance().InvitedLink(), "copy link succeed!");
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::invite_ui_invite_link_copy_btn_click);
}

void InviteUICtrl::OnActivationInviteCode() { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenReferralCodeUI); }

void InviteUICtrl::OnInviteShareClick() {
    // Sharing passes on the bare code, not the link that OnCopyLink uses.
    ChannelMgr::Instance().Share(InvitedWakeUpGlobal::Instance().InvitedCode(), true);
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::invite_ui_distribution_btn_get_click);
}

}  // namespace tarvok
