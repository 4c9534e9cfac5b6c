#include "game/cash/redeem/card_models.h"

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_ui_config.h"
#include "game/cash/trial/paypal_trial_model.h"

namespace tarvok {

const std::vector<GiftCardData>& GiftCardModel::GiftCardList() {
    if (!mGiftCardList) InitGiftCardList();
    return *mGiftCardList;
}

void GiftCardModel::InitGiftCardList() {
    mGiftCardList.emplace();
    if (!giftCardBaseList) return;
    for (const DiamondTypeCardData& entry : *giftCardBaseList) {
        if (entry.provider == "PayPal") continue;
        for (const Gifts& gift : entry.gifts) {
            mGiftCardList->push_back({.id = gift.id,
                                      .currency = gift.currency,
                                      .provider = entry.provider,
                                      .credit = gift.credit,
                                      .amount = gift.amount});
        }
    }
}

void PayPalCardModel::OnInit() { trialModel_ = GetModel<PayPalTrialModel>(); }

void PayPalCardModel::OnReadData() {
    if (CommonUIConfig::RedeemUI) payPalList = RedeemVOModel::Instance().GetList();
}

std::vector<std::shared_ptr<const RedeemVO>> PayPalCardModel::PayPalList() const {
    if (!trialModel_->CanPayPalTrialShowInRedeemUI()) return payPalList;
    const auto trial = std::make_shared<RedeemVO>();
    trial->id = kTrialId;
    trial->amount = static_cast<int>(trialModel_->PayPalTrialUSD);
    trial->unit = "$";

    std::vector<std::shared_ptr<const RedeemVO>> entries{trial};
    entries.insert(entries.end(), payPalList.begin(), payPalList.end());
    return entries;
}

}  // namespace tarvok
