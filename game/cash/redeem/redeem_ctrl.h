// The server side of redeeming: the catalogue, the three kinds of request and the records that follow them.
// Screens reach it through controller messages only.
#pragma once

#include "framework/core/module/base_ctrl.h"
#include "framework/core/timer/timer.h"
#include "game/cash/redeem/card_models.h"

namespace tarvok {

struct S2C_gift_list;

// The sections of the player's information that hold the records.
inline constexpr const char* kGiftRecordsField = "gifts";
inline constexpr const char* kCashRecordsField = "redeem_cashes";

struct RedeemGiftCardInfo {
    std::string email;
    std::shared_ptr<GiftCardData> gifts;
};

struct RedeemPayPalCardInfo {
    std::string email;
    std::shared_ptr<const RedeemVO> paypal;
};

class RedeemCtrl final : public BaseCtrl {
public:
    RedeemCtrl();

private:
    static constexpr int FreshRedeemRecordTimes = 5;

    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void OnInitRedeemInfo();
    void OnPostGiftList(const std::optional<std::string>& country);
    void OnGiftListResp(const S2C_gift_list& message);

    void OnRedeemGifts(const Payload& args);
    void OnRedeemPayPal(const Payload& args);
    void OnRedeemCash();
    void OnRedeemResp(const BaseS2CJsonProto& message);
    void OnRedeemCashResp(const BaseS2CJsonProto& message);
    void FinishRedeem(const BaseS2CJsonProto& answer, std::string_view cardKind, const std::string& recordsField);
    void FreshRedeemRecord(const std::string& field, int times);

    Handle<GiftCardModel> giftCardModel;
    bool InitStatus = false;
    // Each is set while a request of its kind awaits its answer.
    bool redeemGifts = false;
    bool redeemPaypal = false;
    bool redeemMoney = false;
    Timer::Entry timer;
};

}  // namespace tarvok
