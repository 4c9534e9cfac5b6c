// The redeem window: gift cards for diamonds, PayPal amounts for cash, and cash for diamonds.
// Its open message may carry a `RedeemType`.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/cash/redeem/redeem_panels.h"

namespace tarvok {

class RedeemUI : public TypedUI<UI::C503_redeem::com_redeem> {
public:
    explicit RedeemUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "RedeemUI") {}

    void OnInfoUpdated();
    void RefreshGiftCards() { giftPanel_->Refresh(); }
    void RefreshPayPalCards() { payPalPanel_->Refresh(); }

protected:
    void OnGiftTabClick();
    void OnPayPalTabClick();
    void OnCashTabClick() { cashPanel_->Refresh(); }
    void OnWalletClick();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;

    Owned<GiftCardGCtrl> giftPanel_;
    Owned<PayPalCardGCtrl> payPalPanel_;
    Owned<CashGCtrl> cashPanel_;
};

class RedeemUIRealize final : public RedeemUI {
public:
    using RedeemUI::RedeemUI;

private:
    void OnBind() override;
};

class RedeemUICtrl final : public ScreenCtrl<RedeemUIRealize> {
public:
    RedeemUICtrl();

    void OpenUI(const Payload& args) override;

private:
    void AddListener() override;
    void OnOpened(const Payload& args) override;
};

}  // namespace tarvok
