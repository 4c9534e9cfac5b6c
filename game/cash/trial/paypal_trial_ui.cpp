/*
 * Shows the cash task's progress, its payout and the one button that fits the current state. Two
 * timers tick each second, one for the remaining online time and one for the video cooldown. When
 * either runs out, its tick cancels it and redraws the whole window, which starts again whichever
 * timers are still needed. Closing the window cancels both.
 */
#include "game/cash/trial/paypal_trial_ui.h"

#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/common/common_global.h"
#include "game/app/common/date_utils.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/trial/paypal_trial_ui_ctrl.h"

namespace tarvok {
namespace {

using UI::CS610_paypalTrial::com_paypalTrial;

// The timer repeats until it is removed, so whoever starts one has to keep the entry and cancel
// it.
Timer::Entry EverySecond(TimerInfo::OnTimer tick) {
    return TimerUtil::GlobalTimer().AddRepeatTimer(Timer::INFINITE_LOOP, 1, std::move(tick));
}

}  // namespace

void PayPalTrialUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS610_paypalTrial",
            .assetName = "com_paypalTrial",
            .openMsg = UICtrlMsg::PayPalTrialUI_Open,
            .closeMsg = UICtrlMsg::PayPalTrialUI_Close,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void PayPalTrialUI::OnInit() { model = GetModel<PayPalTrialModel>(); }

void PayPalTrialUI::OnBind() {
    ui->btn_close->onClick.Add(Bind(&Ctrl(), &PayPalTrialUICtrl::OnCloseClick));
    ui->btn_get->onClick.Add(Bind(&Ctrl(), &PayPalTrialUICtrl::OnGetClick));
    ui->btn_watchAdCooling->onClick.Add(Bind(&Ctrl(), &PayPalTrialUICtrl::OnAdClick));
    ui->btn_whatsapp->onClick.Add(Bind(&Ctrl(), &PayPalTrialUICtrl::OnShareClick));
    ui->btn_friendList->onClick.Add(Bind(&Ctrl(), &PayPalTrialUICtrl::OnFriendsClick));
}

void PayPalTrialUI::OnOpenBefore(const Payload& /*args*/) {
    ShowVideoButton(com_paypalTrial::Button_2hTimeGray, false);
    RefreshDisplay();
}

void PayPalTrialUI::OnClose() {
    // Both timers belong to the global timer and would go on ticking after the window has closed.
    CancelPayPalTickTimer();
    CancelAdTickTimer();
}

void PayPalTrialUI::RefreshDisplay() {
    const CommonGlobal& common = CommonGlobal::Instance();
    ui->btn_watchAdCooling->text_buttonReduce->SetText(Format("-{0}H Time", model->AdReduceHour));
    ui->text_redeemUSD->SetText(Format("{0} {1:F2}", common.Symol(), common.UseRate() * model->PayPalTrialUSD));
    ui->text_requireCoolingTime->SetText(
        Format("( {0}/{1} )", model->CurrentCoolingCount(), PayPalTrialModel::RequireCoolingCount));
    ui->text_requireFriendsCount->SetText(
        Format("( {0}/{1} )", model->CurrentFriendsCount(), model->RequireFriendsCount));
    RefreshButtonState();
    StartPayPalTickTimer();
    StartAdTickTimer();
}

// Once the online time is met, the friends decide between the payout page and the not-reached
// page. Before that the button offers a video: grey while the cooldown runs, otherwise on the
// normal page, enabled only if videos remain.
void PayPalTrialUI::RefreshButtonState() {
    if (model->CurrentCoolingCount() == PayPalTrialModel::RequireCoolingCount) {
        return ui->cont_button->SetSelectedIndex(model->HasEnoughFriends() ? com_paypalTrial::Button_get
                                                                           : com_paypalTrial::Button_noReached);
    }
    // Videos end when the remaining time is no longer above the threshold, or the daily limit is
    // used up. With a threshold of 7200 and 6000 seconds still to go, none is offered.
    const bool hasVideos = !model->hasReachMinAdCoolingTime() && model->TodayWatchAdCount < model->AdDailyLimitCount;
    if (hasVideos && model->AdCoolingSecondsLeft() >= 0)
        return ShowVideoButton(com_paypalTrial::Button_2hTimeGray, false);
    ShowVideoButton(com_paypalTrial::Button_2hTime, hasVideos);
}

void PayPalTrialUI::ShowVideoButton(int page, bool isEnabled) {
    ui->cont_button->SetSelectedIndex(page);
    ui->btn_watchAdCooling->SetEnabled(isEnabled);
}

void PayPalTrialUI::StartPayPalTickTimer() {
    // Cancelling first keeps a repeated refresh from leaving two timers running.
    CancelPayPalTickTimer();
    if (model->OnlineSecondsLeft() <= 0) return;
    // Draws the time at once, since the timer's first tick comes a second later and cancelling may
    // just have shown zeros.
    RefreshPayPalCountDown();
    paypalTickTimer = EverySecond(Bind(this, &PayPalTrialUI::RefreshPayPalCountDown));
}

void PayPalTrialUI::RefreshPayPalCountDown() {
    const auto left = static_cast<int>(model->OnlineSecondsLeft());
    if (left > 0) return ShowCountDown(GetTimeDiffHour(left));
    // The redraw after the cancel moves the button off the video page, now that the online time is
    // met.
    CancelPayPalTickTimer();
    RefreshDisplay();
}

void PayPalTrialUI::CancelPayPalTickTimer() {
    if (!paypalTickTimer) return;
    TimerUtil::GlobalTimer().RemoveTimer(paypalTickTimer);
    ShowCountDown("000:00:00");
}

void PayPalTrialUI::ShowCountDown(std::string_view time) {
    // Splitting at the first and last colon lets the hours have any width: "123:04:05" gives 123,
    // 04 and 05.
    const size_t hoursEnd = time.find(':');
    const size_t minutesEnd = time.rfind(':');
    ui->text_hour->SetText(time.substr(0, hoursEnd));
    ui->text_minute->SetText(time.substr(hoursEnd + 1, minutesEnd - hoursEnd - 1));
    ui->text_second->SetText(time.substr(minutesEnd + 1));
}

std::string PayPalTrialUI::GetTimeDiffHour(int seconds) {
    using DateUtils::FixZero;
    if (seconds < 0) return "00:00:00";
    // Hours are not wrapped into days: 90061 seconds are 25 hours, 1 minute and 1 second.
    return Format("{0}:{1}:{2}", FixZero(seconds / 3600), FixZero(seconds % 3600 / 60), FixZero(seconds % 60));
}

void PayPalTrialUI::StartAdTickTimer() {
    CancelAdTickTimer();
    // Zero still counts as cooling, as it does in RefreshButtonState. If a tick finds exactly 0,
    // the redraw starts one more timer, and its tick at -1 ends the cooldown and frees the button.
    if (model->AdCoolingSecondsLeft() >= 0) adTickTimer = EverySecond(Bind(this, &PayPalTrialUI::RefreshAdCountDown));
}

void PayPalTrialUI::RefreshAdCountDown() {
    const auto left = static_cast<int>(model->AdCoolingSecondsLeft());
    if (left > 0) return ui->text_adCoolingTime->SetText(DateUtils::GetTimeDiffMinuteAndSecond(left));
    CancelAdTickTimer();
    RefreshDisplay();
}

void PayPalTrialUI::CancelAdTickTimer() {
    if (!adTickTimer) return;
    TimerUtil::GlobalTimer().RemoveTimer(adTickTimer);
    // The button's page depends on the cooldown, so it is worked out again whenever a running
    // timer is dropped.
    RefreshButtonState();
}

}  // namespace tarvok
