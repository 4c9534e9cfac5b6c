/*
 * Turns server messages into model state, and button clicks into requests, videos and dispatched
 * messages. The proxy subscribes to three server messages and drops those that carry an error.
 * Trial and friend data then go into the model, and the window is redrawn if it is open. The trial
 * data is asked for at game start, the friends' details each time the window opens with known ids.
 * A watched video starts a local cool-down at once, which the next trial data from the server
 * overwrites.
 */
#include "game/cash/trial/paypal_trial_ui_ctrl.h"

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/redeem/redeem_type.h"
#include "game/protocol/cash_messages.h"
#include "game/protocol/player_messages.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/json_fields.h"

namespace tarvok {
namespace {

using platform::ToJson;

// The server's clock, because the end times below are worked out from values that the server
// sends.
int64_t Now() { return DateTimeMgr::Instance().GetServerCurrTimestamp(); }
void Report(const char* event) { ChannelMgr::Instance().SendStatisticEvent(event); }

}  // namespace

void PayPalTrialProxy::AddServerListener() {
    ListenServer<S2C_paypaltrial_reduce_time>(Bind(this, &PayPalTrialProxy::OnReduceTimeResp));
    ListenServer<S2C_info>(Bind(this, &PayPalTrialProxy::OnInfoUpdate));
    ListenServer<S2C_friends_info>(Bind(this, &PayPalTrialProxy::OnFriendInfoRespond));
}

void PayPalTrialProxy::SendPayPalTrialInfoReq() const {
    C2S_info request;
    request.Data().fields = {"paypal_trial"};
    request.Send();
}

void PayPalTrialProxy::SendReduceTimeReq() const { C2S_paypaltrial_reduce_time().Send(); }

void PayPalTrialProxy::SendFriendInfoReq(const std::vector<std::string>& uids) const {
    C2S_friends_info request;
    request.Data().uids = uids;
    request.Send();
}

void PayPalTrialProxy::OnReduceTimeResp(const S2C_paypaltrial_reduce_time& message) {
    // Only redraws: the trial's times reach the model through OnPayPalTrialInfoUpdate().
    if (!message.HasError() && message.Data().status == 0) ctrl.RefreshWindow();
}

void PayPalTrialProxy::OnInfoUpdate(const S2C_info& message) {
    if (message.HasError()) return;
    // One message may carry the trial part, the invite part or both, so each handler checks for
    // its own and returns when it is absent.
    ctrl.OnPayPalTrialInfoUpdate(message.Data());
    ctrl.OnInviteInfoUpdate(message.Data());
}

void PayPalTrialProxy::OnFriendInfoRespond(const S2C_friends_info& message) {
    if (!message.HasError()) ctrl.OnFriendInfoRespond(message.Data());
}

PayPalTrialUICtrl::PayPalTrialUICtrl()
    : ScreenCtrl(UICtrlMsg::PayPalTrialUI_Open, UICtrlMsg::PayPalTrialUI_Close, CommonUIConfig::PayPalTrialUI) {}

void PayPalTrialUICtrl::OnInit() { model = GetModel<PayPalTrialModel>(); }

void PayPalTrialUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &PayPalTrialUICtrl::OnGameStart));
}

void PayPalTrialUICtrl::AddServerListener() {
    // Made on the first call and kept, so listening again after a removal reuses the same proxy.
    if (!proxy) proxy = Create<PayPalTrialProxy>(*this);
    proxy->AddServerListener();
}

void PayPalTrialUICtrl::OpenUI(const Payload& args) {
    if (!CommonGlobal::Instance().GiftSwitch()) return;
    Report(StatisticConst::paypaltrial_entry_click);
    // Sent before the window opens; the reply redraws it through RefreshWindow(). Without known
    // ids there is nothing to ask.
    if (!friends.empty()) proxy->SendFriendInfoReq(friends);
    ScreenCtrl::OpenUI(args);
}

void PayPalTrialUICtrl::RefreshWindow() {
    // Replies can arrive while the window is closed. The model is up to date by then, so skipping
    // the redraw loses nothing.
    if (IsOpen()) ui->RefreshDisplay();
}

void PayPalTrialUICtrl::OnGetClick() {
    Report(StatisticConst::paypaltrial_redeem);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRedeemUI, RedeemType::paypal);
}

void PayPalTrialUICtrl::OnAdClick() {
    Report(StatisticConst::paypaltrial_ad_click);
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &PayPalTrialUICtrl::OnWatchVideoFinish));
}

void PayPalTrialUICtrl::OnWatchVideoFinish(bool success) {
    // A video that did not succeed sends no request and starts no cool-down.
    if (!success) return;
    Report(StatisticConst::paypaltrial_ad_success);
    proxy->SendReduceTimeReq();
    // Set here without waiting for the server: at time 1000 with 60 seconds of cooling, it ends at
    // 1060.
    model->AdCoolingTimeStamp = Now() + model->AdCoolingSeconds;
}

void PayPalTrialUICtrl::OnShareClick() { ChannelMgr::Instance().PayPalTrialShare(); }

void PayPalTrialUICtrl::OnFriendsClick() {
    if (model->CurrentFriendsCount() == 0) return CommonGlobal::Instance().ShowTips("You haven't invited friends yet.");
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PayPalTrialFriendsUI_Open);
}

void PayPalTrialUICtrl::OnPayPalTrialInfoUpdate(const S2C_info_data& data) {
    if (!data.paypal_trial) return;
    const PayPalTrialInfo& info = *data.paypal_trial;
    LogUtil::LogFormat("[PayPalTrialUICtrl] OnPayPalTrialInfoUpdate() info:{0}", ToJson(info).Dump());
    model->IsPayPalTrialRedeemed = info.is_got;
    // The end of the wait, as a point in time: with 3600 seconds required and 600 already online,
    // it lies 3000 seconds from now. Once the online time exceeds the requirement, it lies in the
    // past.
    model->PayPalCoolingTimeStamp = Now() + model->RequireOnlineTime - info.valid_online_time;
    // Widened first, so that the sum is done in 64 bits.
    model->AdCoolingTimeStamp = int64_t{info.last_ad_time} + model->AdCoolingSeconds;
    model->TodayWatchAdCount = info.today_watchad_cnt;
    model->PlayerValidOnlineTime = info.valid_online_time;
    // Comes after all the fields are set, since the redraw reads the model and the two messages
    // below carry no values.
    RefreshWindow();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::SetPayPalTrialButtonDisplay);
    ctrlDispatcher->Dispatch(CtrlMsg::FreshPayPalCard);
}

void PayPalTrialUICtrl::OnInviteInfoUpdate(const S2C_info_data& data) {
    if (!data.invite) return;
    // Replaces the whole list; the new ids are used the next time OpenUI() runs.
    friends = data.invite->friends;
    LogUtil::LogFormat("[PayPalTrialUICtrl] OnInviteInfoUpdate() friends:{0}", ToJson(friends).Dump());
}

void PayPalTrialUICtrl::OnFriendInfoRespond(const S2C_friends_info_data& data) {
    LogUtil::LogWarningFormat("[PayPalTrialUICtrl] OnFriendInfoRespond() friends:{0}", ToJson(data.result).Dump());
    // Starts a new list, so friends from an earlier reply do not pile up, and an empty reply
    // leaves an empty list.
    auto& entries = model->FriendInfos.emplace();
    for (const FriendInfo& each : data.result) {
        entries.push_back(
            {.uid = each.uid, .headUrl = each.icon, .userName = each.nick, .validOnlineTime = each.valid_online_time});
    }
    RefreshWindow();
}

}  // namespace tarvok
