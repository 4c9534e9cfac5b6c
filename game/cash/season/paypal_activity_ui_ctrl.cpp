/*
 * Grants coins and candies on messages from play and carries a card through its exchange. Earned
 * coins are reported to the server, and the balance in the model changes when the server's figure
 * arrives; candies are counted in the preferences at once. An exchange runs in three steps: a card
 * is chosen and the e-mail window opens, the confirmed address sends the request, and the answer
 * records the card and uses up its missions' progress. While `requestedCard_` is set, no other
 * exchange can start, so each way a request can end has to clear it.
 */
#include "game/cash/season/paypal_activity_ui_ctrl.h"

#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/module/module_mgr.h"
#include "game/app/common/connection_loss.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/cash_tables.h"
#include "game/config/tables/common_tables.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/protocol/cash_messages.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

using platform::Random;

constexpr int kCoinRewardRowId = 24;  // The "Common" row of `paypalCradRewardOnceKnife`.

// The array position stands for the card id, so the events must stay in id order without gaps.
// Card 60001 gives index 0 and 60006 gives 5; 60007 gives 6, which is out of range, and nothing is
// sent.
void ReportExchange(int cardId) {
    using namespace StatisticConst;
    constexpr int kFirstCardId = 60001;
    constexpr std::array kEvents{id60001_exchange_suc, id60002_exchange_suc, id60003_exchange_suc,
                                 id60004_exchange_suc, id60005_exchange_suc, id60006_exchange_suc};
    const int index = cardId - kFirstCardId;
    if (index >= 0 && index < std::ssize(kEvents)) ChannelMgr::Instance().SendStatisticEvent(kEvents[index]);
}

}  // namespace

PayPalActivityUICtrl::PayPalActivityUICtrl()
    : ScreenCtrl(UICtrlMsg::PayPalActivityUI_Open, UICtrlMsg::PayPalActivityUI_Close) {}

void PayPalActivityUICtrl::OnInit() { model = GetModel<PayPalActivityModel>(); }

void PayPalActivityUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::PayPalActivityAddPayPalCard,
           Bind(this, &PayPalActivityUICtrl::OnAddPayPalCard));
    Listen(uiCtrlDispatcher, UICtrlMsg::PayPalActivityAddCandy, Bind(this, &PayPalActivityUICtrl::OnAddCandy));
    Listen(uiCtrlDispatcher, UICtrlMsg::PayPalActivity_RedeemCard, Bind(this, &PayPalActivityUICtrl::RedeemPayPalCard));
    // If the connection goes while a request is pending, its answer will not arrive. Without this
    // release `requestedCard_` would stay set and block later exchanges.
    for (const MsgId loss : kConnectionLossMsgs) {
        Listen(AppDispatcher::Instance(), loss, Bind(this, &PayPalActivityUICtrl::AbandonExchange));
    }
}

void PayPalActivityUICtrl::AddServerListener() {
    // The proxy is created on the first call and then kept. The coin grant, the redeem request and
    // RemoveServerListener use it without a check, so this has to run before them.
    if (!proxy) proxy = Create<PayPalActivityProxy>(*this);
    proxy->AddServerListener();
}

void PayPalActivityUICtrl::OpenUI(const Payload& args) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // A count of 0 means that no login day has been recorded yet. It is raised to 1 before the
    // base class opens the window, so the first drawing already counts the current day.
    if (prefs.PaypalActivity_ContinuingLoginDays() == 0) prefs.SetPaypalActivity_ContinuingLoginDays(1);
    ScreenCtrl::OpenUI(args);
}

// Keeps the window from opening while a knife is waiting to be thrown or is in flight.
bool PayPalActivityUICtrl::CanOpen(const Payload& /*args*/) {
    const GameState state = LevelDataCtrl::Instance().CurrentGameState;
    return state != GameState::WaitingForShoot && state != GameState::ShootingKnife;
}

void PayPalActivityUICtrl::OnRecordClick() { uiCtrlDispatcher->Dispatch(UICtrlMsg::PayPalActivityRecordUI_Open); }

void PayPalActivityUICtrl::OnAddPayPalCard() {
    if (!model->CanAddPayPalCard()) return;
    const std::vector<float>& range = CommonVOStatic::paypalCradRewardOnceKnife;
    // `at` throws if the configured range has fewer than two entries.
    const float change = Random::Range(range.at(0), range.at(1));

    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // The daily and total counters rise at once, but the model's balance is left alone until
    // OnAddPayPalCardFinish brings the server's figure.
    prefs.SetPaypalActivity_todayGetPayPal(prefs.PaypalActivity_todayGetPayPal() + change);
    prefs.SetPaypalActivity_totalGetPayPal(prefs.PaypalActivity_totalGetPayPal() + change);
    proxy->SendUpdatePayPalReward(change, *CommonVOModel::Instance().RequireVO(kCoinRewardRowId));
    uiCtrlDispatcher->Dispatch(UICtrlMsg::RefreshCandyAndPayPal);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GamePlayUI_FlyPayPal, change);
}

void PayPalActivityUICtrl::OnAddPayPalCardFinish(const S2C_update_spec_coin_data& data) {
    // The server sends the whole balance, so it replaces the old value and is not added to it.
    model->SetPayPalCard(data.spec_coin);
    // The balance that an exchange leaves arrives after the exchange's own answer, while the window is open.
    RefreshViews();
}

void PayPalActivityUICtrl::OnAddCandy() {
    if (!model->CanAddCandy()) return;
    const std::vector<int>& range = CommonVOStatic::passLevelCandyRewards;
    const int candies = Random::Range(range.at(0), range.at(1));

    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Three counters rise together, but an exchange lowers only CandyNumber, the stock that can be
    // spent. The daily and total figures keep what was earned.
    prefs.SetPaypalActivity_todayGetCandy(prefs.PaypalActivity_todayGetCandy() + candies);
    prefs.SetPaypalActivity_totalGetCandy(prefs.PaypalActivity_totalGetCandy() + candies);
    prefs.SetPaypalActivity_CandyNumber(prefs.PaypalActivity_CandyNumber() + candies);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::RefreshCandyAndPayPal);
}

void PayPalActivityUICtrl::ExchangePayPalCard(std::shared_ptr<const PayPalActivityVO> paypalConfig) {
    // The answer would show as the success of this other card.
    if (requestedCard_) return;
    if (model->PayPalCard() < static_cast<float>(paypalConfig->PayPalCardPrice)) {
        return LogUtil::LogWarningFormat(
            "ExchangePayPalCard() return, model.PayPalCard: {0},  paypalConfig.PayPalCardPrice: {1}",
            model->PayPalCard(), paypalConfig->PayPalCardPrice);
    }
    // Nothing is sent yet; the choice is only remembered, and the next one overwrites it if the
    // player backs out. The parameter is empty after the move, so the dispatch has to use the
    // member.
    currentExchangeConfig = std::move(paypalConfig);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PayPalEmailUI_Open, currentExchangeConfig);
}

void PayPalActivityUICtrl::RedeemPayPalCard(const Payload& email) {
    // `currentExchangeConfig` is not cleared after a success, so the last test is what stops a
    // second confirmation from requesting the same card again.
    if (requestedCard_ || !currentExchangeConfig || model->IsPayPalActivityExchanged(*currentExchangeConfig)) return;
    const auto price = static_cast<float>(currentExchangeConfig->PayPalCardPrice);
    // The request carries the price and the address but no card id, so the card is remembered here
    // for the answer. It is marked only if the send reports success; otherwise the player can try
    // again.
    if (proxy->SendRedeemSepcCoinReq(price, email.AsText())) requestedCard_ = currentExchangeConfig;
}

void PayPalActivityUICtrl::OnExchangeFinish() {
    // The card is taken and the member cleared in one step, so a repeated answer finds nothing
    // pending and cannot record the exchange or use up the missions twice.
    const std::shared_ptr<const PayPalActivityVO> card = std::exchange(requestedCard_, nullptr);
    if (!card) return;

    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // The id is saved before the views refresh, because the window's list leaves out cards by this
    // record.
    prefs.ExchangedPayPalActivityID().push_back(card->id);
    prefs.SaveExchangedPayPalActivityID();
    ReportExchange(card->id);
    for (const int missionId : card->MissionIDArray) {
        if (const auto mission = PayPalMissionVOModel::Instance().GetVO(missionId))
            ResetMissionAchieveCondition(*mission);
    }
    RefreshViews();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PayPalEmailUI_RedeemSuccess);
}

// Uses up the progress that the exchanged card needed. Counters that are reduced by the target
// keep their surplus: 130 throws against a target of 100 leave 30. The others start over,
// consecutive login days at 1 with their stored dates cleared, and the rest at 0. The counters are
// kept per mission type and not per card.
void PayPalActivityUICtrl::ResetMissionAchieveCondition(const PayPalMissionVO& missionConfig) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const int target = missionConfig.AchieveCondition;
    switch (static_cast<PayPalMissionType>(missionConfig.MissionType)) {
        using enum PayPalMissionType;
        case ContinuingLoginDays:
            prefs.SetPaypalActivity_ContinuingLoginDays(1);
            prefs.PaypalActivity_ContinuingLoginDates().clear();
            return prefs.SavePaypalActivity_ContinuingLoginDates();
        case Candy: return prefs.SetPaypalActivity_CandyNumber(prefs.PaypalActivity_CandyNumber() - target);
        case LevelScore: return prefs.SetPaypalActivity_LevelScores(0);
        case OpenChests:
            return prefs.SetPaypalActivity_OpenTreasureChestTimes(prefs.PaypalActivity_OpenTreasureChestTimes() -
                                                                  target);
        case ThrowKnives:
            return prefs.SetPaypalActivity_ThrowKnifeTimes(prefs.PaypalActivity_ThrowKnifeTimes() - target);
        case Rebirths: return prefs.SetPaypalActivity_RebirthTimes(prefs.PaypalActivity_RebirthTimes() - target);
        case AccumulatedLoginDays:
            return prefs.SetPaypalActivity_AccumulatedLoginDays(prefs.PaypalActivity_AccumulatedLoginDays() - target);
        case OtherCard: return prefs.SetPaypalActivity_RedeemPayPalCards(0);
        case ShopDiamonds: return prefs.SetPaypalActivity_SelectKnifeUIGetDiamond(0);
    }
}

// The window is redrawn only while open, but the message goes out either way, for displays outside
// it.
void PayPalActivityUICtrl::RefreshViews() {
    if (IsOpen()) ui->RefreshDisplay();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::RefreshCandyAndPayPal);
}

}  // namespace tarvok
