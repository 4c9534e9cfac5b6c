/*
 * Draws the activity's window and one row per card that can still be exchanged. Opening it
 * attaches the row list, hands each row the window's controller, then filters and shows the cards.
 * A row keeps the card it was given, works out its missions and balance on refresh, and stores the
 * outcome in a flag that its exchange button reads on a click. A click that passes goes to the
 * controller, which calls back into the window's refresh when a balance or an exchange has
 * changed.
 */
#include "game/cash/season/paypal_activity_ui.h"

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "game/cash/season/paypal_activity_ui_ctrl.h"
#include "game/config/tables/cash_tables.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/base/text.h"

namespace tarvok {
namespace {

// Page indexes of `cont_condition`; they have to match the order of the pages in the UI package.
constexpr int kCandyLinePage = 0;
constexpr int kTextLinePage = 1;

}  // namespace

void PayPalActivityItemGCtrl::Init(PayPalActivityUICtrl& ctrl) { uiCtrl = ctrl; }

void PayPalActivityItemGCtrl::InitUI() {
    ui->btn_exchange->onClick.Add(Bind(this, &PayPalActivityItemGCtrl::OnExchangeClick));
    conditionItems = {ui->com_condition1, ui->com_condition2, ui->com_condition3};
    activityModel = GetModel<PayPalActivityModel>();
}

// The card is stored ahead of the base call because RefreshDisplay dereferences it without a null
// check.
void PayPalActivityItemGCtrl::SetData(const Payload& data) {
    activityConfig = data.AsShared<PayPalActivityVO>();
    GCtrl::SetData(data);
}

void PayPalActivityItemGCtrl::RefreshDisplay() {
    const PayPalActivityVO& card = *activityConfig;
    const DateTime opening = PayPalActivityModel::GetDateTimeFromString(card.ActivityOpening);
    ui->text_price->SetText(Format("${0:F2}", card.PayPalCardPrice));
    ui->text_date->SetText("Start Date:\n" + opening.ToString("MMM dd, yyyy"));

    // The row has three condition slots and hides those beyond the card's missions: with two
    // missions, the third disappears. A mission id without a table row is not counted as achieved,
    // so it keeps the whole card locked, as would a fourth mission, which has no slot to be
    // counted in.
    size_t achievedCount = 0;
    for (size_t i = 0; i < conditionItems.size(); ++i) {
        const bool isUsed = i < card.MissionIDArray.size();
        conditionItems[i]->SetVisible(isUsed);
        const auto mission = isUsed ? PayPalMissionVOModel::Instance().GetVO(card.MissionIDArray[i]) : nullptr;
        if (mission && SetConditionItem(*conditionItems[i], *mission)) ++achievedCount;
    }
    // A card without missions passes the first test as 0 >= 0, so the balance alone decides. The
    // price is cast to float to compare at the same precision as the balance.
    isAllMissionAchieved = achievedCount >= card.MissionIDArray.size() &&
                           activityModel->PayPalCard() >= static_cast<float>(card.PayPalCardPrice);
    ui->btn_exchange->cont_exchange->SetSelectedIndex(isAllMissionAchieved ? 1 : 0);
    ui->btn_exchange->SetVisible(!activityModel->IsPayPalActivityExchanged(card));
}

bool PayPalActivityItemGCtrl::SetConditionItem(ConditionItem& conditionItem,
                                               const PayPalMissionVO& missionConfig) const {
    const bool isAchieved = activityModel->IsMissionAchieved(missionConfig, *activityConfig);
    const auto [current, target] = activityModel->GetMissionProgress(missionConfig, *activityConfig);
    // Only the progress part is coloured. A candy mission with 120 of 500 reads "x500" followed by
    // a red " (120/500)".
    const std::string progress = GetColoredDesc(isAchieved, Format(" ({0:N0}/{1:N0})", current, target));
    const bool isCandy = static_cast<PayPalMissionType>(missionConfig.MissionType) == PayPalMissionType::Candy;

    conditionItem.cont_condition->SetSelectedIndex(isCandy ? kCandyLinePage : kTextLinePage);
    if (isCandy) {
        conditionItem.text_desc->SetText(Format("x{0:N0}{1}", target, progress));
    } else if (missionConfig.MissionDesc) {
        conditionItem.text_desc->SetText(
            platform::ReplaceAll(*missionConfig.MissionDesc, "{N}", ToText(missionConfig.AchieveCondition)) + progress);
    }
    conditionItem.com_star->cont_starPpcard->SetSelectedIndex(isAchieved ? 1 : 0);
    return isAchieved;
}

std::string PayPalActivityItemGCtrl::GetColoredDesc(bool isAchieved, std::string_view desc) {
    return Format("[color={0}]{1}[/color]", isAchieved ? "#53ff3b" : "#ff2e2e", desc);
}

// The flag dates from the last refresh, so the balance may have moved since. The controller
// compares balance and price again before it goes on.
void PayPalActivityItemGCtrl::OnExchangeClick() {
    LogUtil::LogFormat("OnExchangeClick {0}, isAllMissionAchieved: {1}", activityConfig->id, isAllMissionAchieved);
    if (isAllMissionAchieved) uiCtrl->ExchangePayPalCard(activityConfig);
}

void PayPalActivityUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G017_christmas", .assetName = "com_christmas", .layerType = UILayerType::Top};
}

void PayPalActivityUI::OnInit() { model = GetModel<PayPalActivityModel>(); }

void PayPalActivityUI::OnBind() {
    ui->btn_home->onClick.Add(Bind(&Ctrl(), &PayPalActivityUICtrl::OnHomeClick));
    ui->btn_lollipopWallet->onClick.Add(Bind(&Ctrl(), &PayPalActivityUICtrl::OnRecordClick));
}

// Attach comes first, since RefreshDisplay fills the list through it and the rows need the
// controller before a click can reach them.
void PayPalActivityUI::OnOpen(const Payload& /*args*/) {
    activityItems.Attach(*ui->list_paypalItems,
                         Bind(this, [this](PayPalActivityItemGCtrl& item) { item.Init(Ctrl()); }));
    RefreshDisplay();
}

void PayPalActivityUI::RefreshDisplay() {
    // `auto` makes a copy here, so erasing the exchanged cards does not shorten the table's own
    // list.
    auto payPalConfigs = PayPalActivityVOModel::Instance().GetList();
    std::erase_if(payPalConfigs, [this](const auto& card) { return model->IsPayPalActivityExchanged(*card); });
    activityItems.Show(payPalConfigs);
    ui->com_lollipopNum->text_num->SetText(ToText(PreferencesMgr::Instance().PaypalActivity_CandyNumber(), "N0"));
    ui->text_ppCard->SetText(ToText(model->PayPalCard(), "F2"));
}

}  // namespace tarvok
