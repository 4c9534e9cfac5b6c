/*
 * Shows the wake-up totals and the friends list, and runs the collecting of pending diamonds. A
 * watched video sends two requests; the answer to the collect request opens the congratulation
 * view, whose callback starts the reward animation, and the end of that redraws the totals and
 * closes the view. The totals come from InvitedWakeUpGlobal and the list from CommonGlobal, so
 * each has its own refresh message. The rules popup at the end has a controller of its own and
 * only shows and closes.
 */
#include "game/social/wake_up/wake_up_ui.h"

#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/protocol/player_messages.h"
#include "game/protocol/social_messages.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "game/social/invite/invited_wake_up_global.h"

namespace tarvok {
namespace {

// Serves requests that carry no fields; the type needs a default constructor, Data() and Send().
template <class Request>
void SendEmpty() {
    Request request;
    request.Data();
    request.Send();
}

}  // namespace

void WakeUpItemGCtrl::OnFreshView() {
    const auto& entry = mData.As<WakeUpCommission>();
    int64_t pending = 0;
    // Pending diamonds are kept by source and the row shows their sum: sources of 3 and 4 give 7.
    for (const auto& [source, diamonds] : entry.pending_commission) pending += diamonds;
    ui->text_playerName->SetText(entry.nick);
    ui->text_total->SetText(ToText(entry.commission));
    ui->text_pending->SetText(ToText(pending));
    CommonGlobal::Instance().GetPlayerHead(*ui->gld_head, entry.icon);
}

void WakeUpUI::SetUIInfo(UIInfo& info) {
    info = {
        .packageName = "C502_wakeUp", .assetName = "com_wakeUp", .layerType = UILayerType::Top, .isNeedUIMask = true};
}

void WakeUpUI::OnOpen(const Payload& /*args*/) {
    SetWakeUpInfo();
    SetWakeUpFriendsListInfo();
}

void WakeUpUI::SetWakeUpInfo() {
    const InvitedWakeUpGlobal& invites = InvitedWakeUpGlobal::Instance();
    ui->text_allFriends->SetText(ToText(invites.Summary()));
    ui->text_activedNumber->SetText(ToText(invites.ActivedNumber()));
    ui->text_receivedReward->SetText(ToText(invites.SummaryTotal()));
    ui->text_pendingReward->SetText(ToText(invites.SummaryPending()));
    // Either activated friends or pending diamonds are enough to enable the button, so it can be
    // enabled with nothing pending.
    ui->btn_free->SetEnabled(invites.ActivedNumber() > 0 || invites.SummaryPending() > 0);
}

void WakeUpUI::SetWakeUpFriendsListInfo() {
    const auto& friends = CommonGlobal::Instance().InfoData().rank_commision;
    // The list can be absent as well as empty; both select the page without friends and leave the
    // rows untouched.
    const bool hasFriends = friends && !friends->empty();
    if (hasFriends) mWakeUpItems.Show(*friends);
    ui->cont_friendIsNull->SetSelectedIndex(hasFriends ? ui->Friendisnull_haveFriends : ui->Friendisnull_noFriends);
}

void WakeUpUIRealize::OnBind() {
    mWakeUpItems.Attach(*ui->list_friendList);
    ui->list_friendList->SetVirtual();
    ui->btn_free->onClick.Add(Bind(&Ctrl(), &WakeUpUICtrl::OnFreeVideo));
    ui->btn_needHelp->onClick.Add(Bind(&Ctrl(), &WakeUpUICtrl::OnNeedHelp));
    ui->btn_invited->onClick.Add(Bind(&Ctrl(), &WakeUpUICtrl::OnInvited));
    ui->btn_close->onClick.Add(Bind(this, &WakeUpUI::CtrlCloseUI));
}

WakeUpUICtrl::WakeUpUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenWakeUpUI, UICtrlMsg::C_CloseWakeUpUI, CommonUIConfig::WakeUpUI) {}

void WakeUpUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, IfOpen(&WakeUpUI::SetWakeUpInfo));
    Listen(ctrlDispatcher, CtrlMsg::Module_RankCommissionChange, IfOpen(&WakeUpUI::SetWakeUpFriendsListInfo));
}

void WakeUpUICtrl::AddServerListener() {
    ListenServer<S2C_invite_wakeup_collect>(Bind(this, &WakeUpUICtrl::OnS2C_invite_wakeUp_collect));
}

void WakeUpUICtrl::OnOpened(const Payload& /*args*/) {
    C2S_info request;
    // Only this field is requested; the list is redrawn when Module_RankCommissionChange is
    // dispatched.
    request.Data().fields = {"rank_commision"};
    request.Send();
}

void WakeUpUICtrl::OnFreeVideo() {
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &WakeUpUICtrl::PlayVedio));
    // Counts the click itself, whether or not the video is watched to its end; the success event
    // waits for the collect answer.
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::wakeUp_ui_wakeup_btn_click);
}

void WakeUpUICtrl::OnNeedHelp() { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenWakeUpRuleUI); }

void WakeUpUICtrl::OnInvited() {
    Close();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenInviteUI);
}

void WakeUpUICtrl::PlayVedio(bool isWatched) {
    // An unfinished video sends nothing, so nothing is woken or collected.
    if (!isWatched) return;
    // The wake-up request goes out before the collect request, and only the latter's answer is
    // listened for here.
    SendEmpty<C2S_invite_wakeup>();
    SendEmpty<C2S_invite_wakeup_collect>();
}

// Both figures are taken now: the server's new balance and summary follow this answer, long before the popup ends.
void WakeUpUICtrl::OnS2C_invite_wakeUp_collect(const S2C_invite_wakeup_collect& message) {
    const int reward = InvitedWakeUpGlobal::Instance().SummaryPending();
    // With an error or nothing pending, there is no popup, no animation and no success event.
    if (message.HasError() || reward <= 0) return;
    const CommonGlobal& hub = CommonGlobal::Instance();
    // The lambda holds copies of both figures because it runs later: 100 diamonds and a reward of
    // 20 still animate from 100 to 120 if the balance has changed by then.
    const auto fly = [this, reward, before = hub.Diamonds()] {
        CommonGlobal::Instance().ShowRewardAni(RewardType::diamond, before, before + reward,
                                               Bind(this, &WakeUpUICtrl::OnRewardLanded));
    };
    hub.ShowInterstitialCongratulateView(CommonGlobal::kDiamondsPicture, reward, CommonGlobal::kDiamondsText,
                                         Bind(this, fly));
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::wakeUp_ui_wakeup_btn_click_success);
}

void WakeUpUICtrl::OnRewardLanded() {
    // Only the redraw depends on the window being open; the congratulation view is closed in
    // either case.
    if (IsOpen()) ui->SetWakeUpInfo();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CongratulationUI_Close);
}

void WakeUpRuleUI::SetUIInfo(UIInfo& info) {
    // Unlike the main window, this popup also sets the mask's close event.
    info = {.packageName = "C502_wakeUp",
            .assetName = "com_rulePop",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIMaskCloseUIEvent = true};
}

WakeUpRuleUICtrl::WakeUpRuleUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenWakeUpRuleUI, UICtrlMsg::C_CloseWakeUpRuleUI, CommonUIConfig::WakeUpUI) {}

}  // namespace tarvok
