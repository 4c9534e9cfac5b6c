// The three pages of the redeem window, and the cards of its lists. Each `Realize` fills its page when it is made.
#pragma once

#include "framework/core/ui/g_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/ui_bindings/C503_redeem/bindings.h"

namespace tarvok {

// A gift card. Its data is a `GiftCardData`.
class CashCardGCtrl final : public GCtrl<UI::C503_redeem::com_card> {
public:
    using GCtrl::GCtrl;

private:
    void AddListener() override;
    void OnFreshView() override;
};

// A PayPal amount. Its data is a `RedeemVO`.
class CashRayPalGCtrl final : public GCtrl<UI::C503_redeem::com_payPal> {
public:
    using GCtrl::GCtrl;

private:
    void AddListener() override;
    void OnFreshView() override;
};

class GiftCardGCtrl : public GCtrl<UI::C503_redeem::com_giftRedeem> {
public:
    using GCtrl::GCtrl;

    void RefreshTopTexts();
    // The list, then the top texts.
    void Refresh();

private:
    void OnBind() override { cards_->Attach(*ui->list_giftRedeem); }

    Owned<ListRows<CashCardGCtrl>> cards_ = Create<ListRows<CashCardGCtrl>>();
};

class GiftCardGCtrlRealize final : public GiftCardGCtrl {
public:
    using GiftCardGCtrl::GiftCardGCtrl;

private:
    void InitUI() override { Refresh(); }
};

class PayPalCardGCtrl : public GCtrl<UI::C503_redeem::com_payPalRedeem> {
public:
    using GCtrl::GCtrl;

    void RefreshTopTexts();
    // The list, then the top texts.
    void Refresh();

private:
    void OnBind() override { amounts_->Attach(*ui->list_payPalRedeem); }

    Owned<ListRows<CashRayPalGCtrl>> amounts_ = Create<ListRows<CashRayPalGCtrl>>();
};

class PayPalCardGCtrlRealize final : public PayPalCardGCtrl {
public:
    using PayPalCardGCtrl::PayPalCardGCtrl;

private:
    void InitUI() override { Refresh(); }
};

// Turns diamonds into cash.
class CashGCtrl : public GCtrl<UI::C503_redeem::com_cashRedeem> {
public:
    using GCtrl::GCtrl;

    // The balances, and the conversion on offer.
    void Refresh();

private:
    void OnBind() override;
    void OnRedeemClick();
};

class CashGCtrlRealize final : public CashGCtrl {
public:
    using CashGCtrl::CashGCtrl;

private:
    void InitUI() override { Refresh(); }
};

}  // namespace tarvok
