// The working side of the seasonal activity: it grants coins and candies during play, opens the activity's window, and
// sees a card's exchange through from the e-mail window to the server's answer.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/cash/season/paypal_activity_proxy.h"
#include "game/cash/season/paypal_activity_ui.h"

namespace tarvok {

struct S2C_update_spec_coin_data;

class PayPalActivityUICtrl final : public ScreenCtrl<PayPalActivityUI> {
public:
    PayPalActivityUICtrl();

    void OpenUI(const Payload& args) override;
    void OnHomeClick() { Close(); }
    void OnRecordClick();
    // Asks for the payout address; the request follows once that is confirmed.
    void ExchangePayPalCard(std::shared_ptr<const PayPalActivityVO> paypalConfig);

    void OnAddPayPalCardFinish(const S2C_update_spec_coin_data& data);
    void OnExchangeFinish();
    // The request was refused, or its answer can no longer come.
    void AbandonExchange() { requestedCard_ = nullptr; }

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override { proxy->RemoveServerListener(); }
    bool CanOpen(const Payload& args) override;

    void OnAddPayPalCard();
    void OnAddCandy();
    void RedeemPayPalCard(const Payload& email);
    static void ResetMissionAchieveCondition(const PayPalMissionVO& missionConfig);
    void RefreshViews();

    Handle<PayPalActivityModel> model;
    Owned<PayPalActivityProxy> proxy;
    std::shared_ptr<const PayPalActivityVO>
        currentExchangeConfig;                               // The card that the e-mail window was last opened for.
    std::shared_ptr<const PayPalActivityVO> requestedCard_;  // The card whose request awaits its answer.
};

}  // namespace tarvok
