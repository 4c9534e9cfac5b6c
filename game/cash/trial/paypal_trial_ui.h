// The cash task's window: the payout, the two requirements, and a countdown that videos shorten.
#pragma once

#include "framework/core/timer/timer.h"
#include "framework/core/ui/base_ui.h"
#include "game/cash/trial/paypal_trial_model.h"
#include "game/ui_bindings/CS610_paypalTrial/bindings.h"

namespace tarvok {

class PayPalTrialUICtrl;

class PayPalTrialUI final : public TypedUI<UI::CS610_paypalTrial::com_paypalTrial, PayPalTrialUICtrl> {
public:
    explicit PayPalTrialUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "PayPalTrialUI") {}

    void RefreshDisplay();
    // "hh:mm:ss", with as many digits of hours as it takes.
    static std::string GetTimeDiffHour(int seconds);

private:
    void SetUIInfo(UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const Payload& args) override;
    void OnClose() override;

    void RefreshButtonState();
    void ShowVideoButton(int page, bool isEnabled);

    void StartPayPalTickTimer();
    void RefreshPayPalCountDown();
    void CancelPayPalTickTimer();
    void ShowCountDown(std::string_view time);

    void StartAdTickTimer();
    void RefreshAdCountDown();
    void CancelAdTickTimer();

    Handle<PayPalTrialModel> model;
    // Kept after their removal.
    Timer::Entry adTickTimer;
    Timer::Entry paypalTickTimer;
};

}  // namespace tarvok
