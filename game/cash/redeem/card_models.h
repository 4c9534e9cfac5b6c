// What the redeem window offers: the server's gift cards, and the table's PayPal amounts.
#pragma once

#include <optional>
#include <string>

#include "framework/core/module/base_model.h"
#include "game/config/tables/cash_tables.h"
#include "game/protocol/records/wallet_records.h"

namespace tarvok {

class PayPalTrialModel;

struct GiftCardData {
    int id = 0;
    std::string currency;
    std::string provider;
    int credit = 0;     // The price in diamonds.
    double amount = 0;  // The face value.
};

class GiftCardModel final : public BaseModel {
public:
    // Every provider's cards in one list, but for PayPal's, which has a page of its own.
    const std::vector<GiftCardData>& GiftCardList();
    void InitGiftCardList();

    std::optional<std::string> GiftCountry;  // Of the last request for the catalogue; none as the server has none.
    std::optional<std::vector<DiamondTypeCardData>> giftCardBaseList;

private:
    void OnInit() override { GiftCountry.reset(); }

    std::optional<std::vector<GiftCardData>> mGiftCardList;
};

class PayPalCardModel final : public BaseModel {
public:
    static constexpr int kTrialId = -1;

    // The table's rows, led by the cash task's payout while that can be taken.
    std::vector<std::shared_ptr<const RedeemVO>> PayPalList() const;

private:
    void OnInit() override;
    void OnReadData() override;

    std::vector<std::shared_ptr<const RedeemVO>> payPalList;
    Handle<PayPalTrialModel> trialModel_;
};

}  // namespace tarvok
