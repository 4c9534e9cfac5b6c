/*
 * Draws the raffle window from RaffleModel and keeps it current while it is open. Opening it
 * starts the pop-up sequence, whose last step starts a loop timer; the timer asks for the draw
 * state, and a successful answer comes back through RaffleUICtrl, which may offer a claim and
 * redraws the window. The winner is also redrawn when a history answer arrives. Prize and pack
 * rows carry just an index and look their values up in the model and the configuration, so
 * extraInfo must be present before they are shown.
 */
#include "game/social/raffle/raffle_ui.h"

#include <algorithm>
#include <numeric>

#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/common/ui_helpers.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "game/social/raffle/raffle_popups.h"

namespace tarvok {
namespace {

using namespace UI::C504_raffle;

constexpr float kRefreshSeconds = 10;
// Must stay within the three entries of raffleLotteryAry, which a prize row reads with at().
constexpr std::ptrdiff_t kRowsPerList = 3;

// The positions of the rows that have something to show.
std::vector<int> Rows(std::ptrdiff_t available) {
    // The count is signed, so an empty reward list, passed as -1, clamps to no rows. Four
    // configured tiers are passed as 3 and give the rows 0, 1, 2.
    std::vector<int> rows(std::clamp<std::ptrdiff_t>(available, 0, kRowsPerList));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

}  // namespace

void RaffleLotteryItemGCtrl::OnFreshView() {
    const auto& model = GetModel<RaffleModel>();
    const int index = mData.AsInt();
    const RaffleReward& reward = CommonGlobal::Instance().ConfData().reward.at(RaffleModel::raffleLotteryAry.at(index));
    const auto type = static_cast<RewardType>(reward.type);
    ui->text_rewardsNumber->SetText((type == RewardType::cash ? "$" : "") + ToText(reward.value));
    // Without a ticket the chance is shown as 0% whatever the model says. Otherwise row 1 with no
    // reveal pending gives 0.13 * 100, shown as 13.00%.
    ui->text_percentage->SetText(model.extraInfo->ticket == 0 ? "0%"
                                                              : ToText(model.GetWinPrizeRate(index) * 100, "F2") + "%");
    ui->cont_rewardType->SetSelectedIndex(type == RewardType::diamond ? ui->Rewardtype_diamond : ui->Rewardtype_cash);
    ui->cont_levelAwards->SetSelectedIndex(index);
}

void RaffleBuyTicketItemGCtrl::OnBind() { ui->btn_buy->onClick.Add(Bind(this, &RaffleBuyTicketItemGCtrl::OnBuy)); }

void RaffleBuyTicketItemGCtrl::OnFreshView() {
    const auto& model = GetModel<RaffleModel>();
    const int index = mData.AsInt();
    const bool isForVideo = model.CanADBuyTickets(index);
    const int tickets =
        isForVideo ? RaffleModel::freeTicket : CommonGlobal::Instance().ConfData().shop.at(index).tickets;
    ui->text_ticketNumber->SetText(CommonConst::default_X + ToText(tickets));
    ui->btn_buy->text_number->SetText(ToText(model.GetTicketPrice(index), "F0"));
    // No pack can be had while a reveal is pending, not even for a video.
    ui->btn_buy->SetEnabled(!model.RevealedingStatus());
    ui->btn_buy->cont_video->SetSelectedIndex(isForVideo ? btn_buy::Video_video : btn_buy::Video_normal);
}

void RaffleBuyTicketItemGCtrl::OnBuy() {
    // Decided anew at the click, since the video's waiting time may have run out after the row was
    // drawn. The video path does not pass through the diamond check in RaffleCtrl.
    if (!GetModel<RaffleModel>().CanADBuyTickets(mData.AsInt()))
        return ctrlDispatcher->Dispatch(CtrlMsg::BuyTicketMsg, mData);
    // Not bound to the row: the ticket is earned even if the window has gone by then.
    ChannelMgr::Instance().ShowVideoAd(BindUnowned([](bool isWatched) {
        // An unwatched video earns nothing. The payload true becomes the request's ad field.
        if (isWatched) CtrlDispatcher::Instance().Dispatch(CtrlMsg::GetFreeOrADTicketMsg, true);
    }));
}

void RaffleUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_raffle",
            .layerType = UILayerType::Top,
            .isTickUpdate = true,
            .isNeedUIMask = true};
}

void RaffleUI::OnInit() { model = GetModel<RaffleModel>(); }

void RaffleUI::AddListener() {
    Listen(CtrlDispatcher::Instance(), CtrlMsg::RafflePopupsProcessFinish, Bind(this, &RaffleUI::AddLoopTimerEvent));
}

void RaffleUI::Update() {
    if (!model->RevealedingStatus()) return;
    const DateTimeMgr& clock = DateTimeMgr::Instance();
    // Held at 0 when the reveal time has passed but a newer state has not yet arrived.
    const int64_t seconds = std::max<int64_t>(clock.GetServerCurrTimeInterval(model->extraInfo->reveal_time), 0);
    // The text is written only when the second on show changes. leadTime starts empty, which
    // equals no number, so the first value is written too.
    if (std::exchange(leadTime, seconds) != seconds)
        ui->com_pend->text_lotteryTime->SetText(clock.GetIntervalHMSTextEn(seconds));
}

void RaffleUI::OnClose() {
    // The loop runs on the global timer and would go on requesting the state after the window has
    // closed.
    if (timerInfo) timerInfo->Dispose();
}

void RaffleUI::FreshUIInfo() {
    // Before the first state there is nothing to draw; the answer brings the redraw through
    // FreshRaffleExtraInfo.
    if (!model->extraInfo) return;
    const Conf& conf = CommonGlobal::Instance().ConfData();
    SetPrizewinnerInfo();
    // The last configured tier is the consolation, which has no row.
    mLotteryItems.Show(Rows(std::ssize(conf.reward) - 1));
    ui->com_pend->pb_lotteryProgress->SetValue(model->extraInfo->progress * 100);
    ui->com_pend->cont_lotteryStatus->SetSelectedIndex(model->RevealedingStatus() ? com_pend::Lotterystatus_lotteryOn
                                                                                  : com_pend::Lotterystatus_lotteryOff);
    ui->text_ticketNumber->SetText(ToText(model->extraInfo->ticket));
    mTicketItems.Show(Rows(std::ssize(conf.shop)));
}

void RaffleUI::SetPrizewinnerInfo() {
    if (!model->historyList) return;
    // The history runs from oldest to newest, so the last entry is the latest winner. It is
    // copied, because a later answer replaces the model's list.
    if (!model->historyList->history.empty()) historyInfo = model->historyList->history.back();

    com_playerPortraitLottery& portrait = *ui->com_palyer;
    ui->text_winNumber->SetText(historyInfo ? ToText(historyInfo->price) : "?");
    portrait.cont_haveWinner->SetSelectedIndex(historyInfo ? portrait.Havewinner_haveWinner
                                                           : portrait.Havewinner_noWinner);
    if (!historyInfo) return;
    ui->text_luckDraw->SetText(ToText(historyInfo->NO));
    portrait.text_playerID->SetText(historyInfo->name);
    CommonGlobal::Instance().GetPlayerHead(*portrait.gld_playerPortrait, historyInfo->icon);
    portrait.gld_flag->SetUrl(CommonLoadMgr::Instance().GetFlag(historyInfo->country));
}

// Needs extraInfo, which is stored before the message that leads here is sent. A prize goes before
// a free ticket: with rank 2, last_reward 1 and is_free 1 the prize is offered, and the ticket
// waits for a state without an unclaimed prize.
void RaffleUI::IsNeedShowRewardPop() {
    const auto& state = *model->extraInfo;
    const bool hasPrize = state.rank != 0 && state.last_reward == 1;
    if (!hasPrize && state.is_free != 1) return;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenRaffleRewardUI,
                                          hasPrize ? RaffleRewardPop::reward : RaffleRewardPop::freeTacket);
}

void RaffleUI::AddLoopTimerEvent() {
    // A repeated start replaces the loop, so that two do not send requests side by side.
    if (timerInfo) timerInfo->Dispose();
    timerInfo = TimerUtil::GlobalTimer().AddLoopTimer(kRefreshSeconds, Bind(this, &RaffleUI::RequestDrawState));
}

void RaffleUI::RequestDrawState() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReqRaffleExtraInfo); }

void RaffleUI::ShowLotteryRank() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenLotteryRankUI);
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::raffle_watch_more_people_btn_click);
}

void RaffleUIRealize::OnBind() {
    mLotteryItems.Attach(*ui->list_lotteyAwardsChance);
    mTicketItems.Attach(*ui->list_ticketAndDiamond);
    ui->btn_more->onClick.Add(Bind(this, &RaffleUIRealize::ShowLotteryRank));
    ui->btn_close->onClick.Add(Bind(this, &RaffleUI::CtrlCloseUI));
}

RaffleUICtrl::RaffleUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenRaffleUI, UICtrlMsg::C_CloseRaffleUI, CommonUIConfig::RaffleUI) {}

void RaffleUICtrl::AddListener() {
    OpenOn(ctrlDispatcher, CtrlMsg::OpenRaffle);
    Listen(ctrlDispatcher, CtrlMsg::FreshRaffleExtraInfo, Bind(this, &RaffleUICtrl::FreshRaffleExtraInfo));
    Listen(ctrlDispatcher, CtrlMsg::FreshRaffleHistoryInfo, IfOpen(&RaffleUI::SetPrizewinnerInfo));
}

void RaffleUICtrl::OpenUI(const Payload& args) {
    const CommonGlobal& hub = CommonGlobal::Instance();
    if (!hub.GiftSwitch()) return hub.ShowTips("Function not open");
    ScreenCtrl::OpenUI(args);
}

void RaffleUICtrl::OnOpened(const Payload& /*args*/) { ctrlDispatcher->Dispatch(CtrlMsg::InitRafflePopupsProcess); }

void RaffleUICtrl::CloseUI(const Payload& args) {
    ScreenCtrl::CloseUI(args);
    ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
}

void RaffleUICtrl::FreshRaffleExtraInfo() {
    // An answer may arrive after the window was closed, when there is nothing to redraw.
    if (!IsOpen()) return;
    ui->IsNeedShowRewardPop();
    ui->FreshUIInfo();
}

}  // namespace tarvok
