/*
 * Turns the raffle's messages into server requests, writes the answers into RaffleModel and then
 * announces them, so that the windows redraw from the model. A visit starts with a two-step
 * sequence that shows the rules and then asks for state and history; the current step is held in
 * procedure until NextGameStartProcess completes it. A gained ticket or claimed prize ends in a
 * fresh request for the state, which brings the new totals.
 */
#include "game/social/raffle/raffle_ctrl.h"

#include "framework/core/messages/app_msg.h"
#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/common/connection_loss.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"

namespace tarvok {

RaffleCtrl::RaffleCtrl() : BaseCtrl(CommonUIConfig::RaffleUI) {}

void RaffleCtrl::OnInit() { model = GetModel<RaffleModel>(); }

void RaffleCtrl::AddListener() {
    const auto on = [this](MsgId id, auto method) { Listen(ctrlDispatcher, id, Bind(this, method)); };
    on(CtrlMsg::InitRafflePopupsProcess, &RaffleCtrl::InitRafflePopupsProcess);
    on(CtrlMsg::NextRafflePopupsProcess, &RaffleCtrl::NextGameStartProcess);
    on(CtrlMsg::BuyTicketMsg, &RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket);
    on(CtrlMsg::GetFreeOrADTicketMsg, &RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket);
    on(CtrlMsg::GetRaffleRewardMsg, &RaffleCtrl::RequsetC2S_get_common_raffle_reward);
    on(CtrlMsg::ReqRaffleBasicInfo, &RaffleCtrl::RequestRaffleBasicInfo);
    on(CtrlMsg::ReqRaffleExtraInfo, &RaffleCtrl::RequestC2S_common_raffle_extra_info);
    on(CtrlMsg::ReqRaffleHistoryInfo, &RaffleCtrl::RequestC2S_common_raffle_history);
    for (const MsgId loss : kConnectionLossMsgs) {
        Listen(AppDispatcher::Instance(), loss, Bind(this, &RaffleCtrl::OnConnectionLost));
    }
}

void RaffleCtrl::AddServerListener() {
    ListenServer<S2C_common_raffle_extra_info>(Bind(this, &RaffleCtrl::OnS2C_common_raffle_extra_info));
    ListenServer<S2C_common_raffle_history>(Bind(this, &RaffleCtrl::OnS2C_common_raffle_history));
    ListenServer<S2C_common_raffle_pool_buy_ticket>(Bind(this, &RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket));
    ListenServer<S2C_common_raffle_pool_free_ticket>(Bind(this, &RaffleCtrl::OnS2C_common_raffle_pool_free_ticket));
    ListenServer<S2C_get_common_raffle_reward>(Bind(this, &RaffleCtrl::OnS2C_get_common_raffle_reward));
}

void RaffleCtrl::InitRafflePopupsProcess() {
    taskSequence = Create<TaskSequence>();
    taskSequence->Add(Bind(this, &RaffleCtrl::ShowRaffleRulesView))
        .Add(Bind(this, &RaffleCtrl::RaffleProcessFinish))
        .Run();
}

void RaffleCtrl::NextGameStartProcess() {
    if (procedure) procedure->InvokeComplete();
}

void RaffleCtrl::ShowRaffleRulesView(TaskProcedure& step) {
    // Stored before the dispatch, because a player who has seen the rules is answered with
    // NextRafflePopupsProcess straight from OpenUI, and that must complete this step.
    procedure = step;
    ctrlDispatcher->Dispatch(CtrlMsg::OpenRaffleRules);
}

void RaffleCtrl::RaffleProcessFinish(TaskProcedure& step) {
    procedure = step;
    RequestRaffleBasicInfo();
    ctrlDispatcher->Dispatch(CtrlMsg::RafflePopupsProcessFinish);
}

// Skips a request whose answer is still awaited. The request methods do not check that themselves,
// so a direct call, as after a gained ticket, asks even while an earlier answer is pending.
void RaffleCtrl::RequestRaffleBasicInfo() {
    if (!c2sRaffleExtraInfo) RequestC2S_common_raffle_extra_info();
    if (!c2sRafflehistoryInfo) RequestC2S_common_raffle_history();
}

void RaffleCtrl::RequestC2S_common_raffle_extra_info() {
    // Raised only when the request went out: after a failed send no answer would come to lower the
    // flag, and RequestRaffleBasicInfo would keep skipping.
    if (C2S_common_raffle_extra_info().Send()) c2sRaffleExtraInfo = true;
}

void RaffleCtrl::RequestC2S_common_raffle_history() {
    C2S_common_raffle_history request;
    request.Data();
    if (request.Send()) c2sRafflehistoryInfo = true;
}

void RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket(const Payload& packIndex) {
    const CommonGlobal& hub = CommonGlobal::Instance();
    const int index = packIndex.AsInt();
    if (index < 0 || index >= std::ssize(hub.ConfData().shop)) return;

    const int tickets = hub.ConfData().shop[index].tickets;
    ChannelMgr::Instance().SendStatisticEventWithParam(StatisticConst::raffle_buy_ticket_btn_click, ToText(tickets));
    if (hub.Diamonds() < model->GetTicketPrice(index))
        return UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenTipsUI, "NOT ENOUGH DIAMONDS");

    C2S_common_raffle_pool_buy_ticket request;
    request.Data().price_type = index;
    // Queued only for a request that went out, to keep one entry per expected answer. After buying
    // packs of 5 and then 20 tickets the queue holds 5, 20, and the first answer takes the 5.
    if (request.Send()) awaitedTickets_.push_back(tickets);
}

void RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket(const Payload& isForVideo) {
    C2S_common_raffle_pool_free_ticket request;
    // A message without payload stands for the daily free ticket, as the claim pop-up sends it;
    // the video path passes true.
    request.Data().ad = !isForVideo.IsNone() && isForVideo.AsBool();
    request.Send();
}

void RaffleCtrl::RequsetC2S_get_common_raffle_reward() {
    C2S_get_common_raffle_reward request;
    request.Data();
    request.Send();
}

void RaffleCtrl::OnS2C_common_raffle_extra_info(const S2C_common_raffle_extra_info& message) {
    // Lowered before the error check, so a refused request can be repeated; the model then keeps
    // its previous state.
    c2sRaffleExtraInfo = false;
    if (message.HasError()) return;
    model->extraInfo.emplace(message.Data());
    ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleExtraInfo);
}

void RaffleCtrl::OnS2C_common_raffle_history(const S2C_common_raffle_history& message) {
    c2sRafflehistoryInfo = false;
    if (message.HasError()) return;
    model->historyList.emplace(message.Data());
    ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleHistoryInfo);
}

void RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket(const S2C_common_raffle_pool_buy_ticket& message) {
    // The queue is empty if a connection loss dropped the purchase. Otherwise the entry comes off
    // even for an error, or the next answer would be credited with this pack's tickets.
    if (awaitedTickets_.empty()) return;
    const int tickets = awaitedTickets_.front();
    awaitedTickets_.pop_front();
    if (!message.HasError()) OnTicketsGained(tickets);
}

void RaffleCtrl::OnS2C_common_raffle_pool_free_ticket(const S2C_common_raffle_pool_free_ticket& message) {
    if (!message.HasError()) OnTicketsGained(RaffleModel::freeTicket);
}

// The state and the balance are still those from before the claim: the new ones follow this answer.
void RaffleCtrl::OnS2C_get_common_raffle_reward(const S2C_get_common_raffle_reward& message) {
    if (message.HasError()) return;
    if (model->extraInfo && model->extraInfo->credit > 0) {
        const CommonGlobal& hub = CommonGlobal::Instance();
        hub.ShowRewardAni(RewardType::diamond, hub.Diamonds(), hub.Diamonds() + model->extraInfo->credit);
    }
    // Until this is answered, the stored state still shows the prize as unclaimed.
    RequestC2S_common_raffle_extra_info();
}

void RaffleCtrl::OnTicketsGained(int tickets) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::TicketBannerUI_Open, tickets);
    RequestC2S_common_raffle_extra_info();
}

// Left alone, the flags would make RequestRaffleBasicInfo skip its requests, and an old queue
// entry would be paired with the first purchase after the loss.
void RaffleCtrl::OnConnectionLost() {
    c2sRaffleExtraInfo = false;
    c2sRafflehistoryInfo = false;
    awaitedTickets_.clear();
}

}  // namespace tarvok
