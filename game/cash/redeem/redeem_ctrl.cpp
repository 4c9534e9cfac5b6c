#include "game/cash/redeem/redeem_ctrl.h"

#include "framework/core/messages/app_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/common/connection_loss.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/protocol/cash_messages.h"
#include "game/protocol/player_messages.h"

namespace tarvok {
namespace {

constexpr const char* kFallbackCountry = "US";
constexpr float kRecordRefreshSeconds = 2;

void RequestRecords(const std::string& field) {
    C2S_info request;
    request.Data().fields = {field};
    request.Send();
}

}  // namespace

RedeemCtrl::RedeemCtrl() : BaseCtrl(CommonUIConfig::RedeemUI) {}

void RedeemCtrl::OnInit() { giftCardModel = GetModel<GiftCardModel>(); }

void RedeemCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::InitRedeemInfo, Bind(this, &RedeemCtrl::OnInitRedeemInfo));
    Listen(ctrlDispatcher, CtrlMsg::RequsetRedeemRecord,
           Bind(this, [this](const Payload& field) { FreshRedeemRecord(field.AsText(), 1); }));
    Listen(ctrlDispatcher, CtrlMsg::RedeemGifts, Bind(this, &RedeemCtrl::OnRedeemGifts));
    Listen(ctrlDispatcher, CtrlMsg::RedeemPayPal, Bind(this, &RedeemCtrl::OnRedeemPayPal));
    Listen(ctrlDispatcher, CtrlMsg::RedeemCash, Bind(this, &RedeemCtrl::OnRedeemCash));

    // No answer outlives its connection.
    for (const MsgId loss : kConnectionLossMsgs) {
        Listen(AppDispatcher::Instance(), loss,
               Bind(this, [this] { redeemGifts = redeemPaypal = redeemMoney = false; }));
    }
}

void RedeemCtrl::AddServerListener() {
    ListenServer<S2C_gift_list>(Bind(this, &RedeemCtrl::OnGiftListResp));
    ListenServer<S2C_redeem>(Bind(this, &RedeemCtrl::OnRedeemResp));
    ListenServer<S2C_redeem_cash>(Bind(this, &RedeemCtrl::OnRedeemCashResp));
    ListenServer<S2C_credit2USD>(Bind(this, [this] { redeemMoney = false; }));
}

void RedeemCtrl::OnInitRedeemInfo() {
    const CommonGlobal& common = CommonGlobal::Instance();
    if (InitStatus || !common.GiftSwitch()) return;
    RequestRecords(kGiftRecordsField);
    RequestRecords(kCashRecordsField);
    if (!giftCardModel->giftCardBaseList) OnPostGiftList(common.Country());
    InitStatus = true;
}

void RedeemCtrl::OnPostGiftList(const std::optional<std::string>& country) {
    giftCardModel->GiftCountry = country;
    C2S_gift_list request;
    request.Data().country = country;
    request.Send();
}

void RedeemCtrl::OnGiftListResp(const S2C_gift_list& message) {
    if (message.HasError()) return;
    const std::vector<DiamondTypeCardData>& providers = message.Data().gift_list;
    if (providers.empty() && giftCardModel->GiftCountry != kFallbackCountry) return OnPostGiftList(kFallbackCountry);
    giftCardModel->giftCardBaseList = providers;
    giftCardModel->InitGiftCardList();
    ctrlDispatcher->Dispatch(CtrlMsg::FreshGiftCard, Payload::Share(providers));
}

void RedeemCtrl::OnRedeemGifts(const Payload& args) {
    if (redeemGifts) return;
    const auto& info = args.As<RedeemGiftCardInfo>();
    C2S_redeem request;
    request.Data() = {
        .id = info.gifts->id, .redeem_email = info.email, .mobile = CommonGlobal::Instance().UserPersonal().mobile};
    redeemGifts = request.Send();
}

void RedeemCtrl::OnRedeemPayPal(const Payload& args) {
    if (redeemPaypal) return;
    const auto& info = args.As<RedeemPayPalCardInfo>();
    const CommonGlobal& common = CommonGlobal::Instance();
    C2S_redeem_cash request;
    request.Data() = {.amount = common.UseRate() * info.paypal->amount,
                      .redeem_email = info.email,
                      .mobile = common.UserPersonal().mobile,
                      .USD = true,
                      .country = common.Country(),
                      .paypal_trial = info.paypal->id == PayPalCardModel::kTrialId};
    redeemPaypal = request.Send();
}

void RedeemCtrl::OnRedeemCash() {
    if (redeemMoney) return;
    C2S_credit2USD request;
    request.Data().credit = static_cast<int>(CommonGlobal::Instance().RedeemCashConsumeDiamonds());
    redeemMoney = request.Send();
}

void RedeemCtrl::OnRedeemResp(const BaseS2CJsonProto& message) {
    redeemGifts = false;
    FinishRedeem(message, "gift", kGiftRecordsField);
}

void RedeemCtrl::OnRedeemCashResp(const BaseS2CJsonProto& message) {
    redeemPaypal = false;
    FinishRedeem(message, "paypal", kCashRecordsField);
}

void RedeemCtrl::FinishRedeem(const BaseS2CJsonProto& answer, std::string_view cardKind,
                              const std::string& recordsField) {
    constexpr std::string_view kSuccess =
        "Congratulations!You have successfully redeemed! The {0} card will reach your account in 3~7 Days!";
    ctrlDispatcher->Dispatch(CtrlMsg::FinishCardRedeem, answer.HasError() ? answer.err : Format(kSuccess, cardKind));
    FreshRedeemRecord(recordsField, FreshRedeemRecordTimes);
}

void RedeemCtrl::FreshRedeemRecord(const std::string& field, int times) {
    if (times < 2) return RequestRecords(field);
    Timer& timers = TimerUtil::GlobalTimer();
    timers.RemoveTimer(timer);
    timer = timers.AddRepeatTimer(times, kRecordRefreshSeconds, Bind(this, [field] { RequestRecords(field); }));
}

}  // namespace tarvok
