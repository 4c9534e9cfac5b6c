/*
 * Hands a purchase to the channel, then keeps asking it for the purchase history until a consume
 * reply arrives or the query limit is reached. Separately, the items in the player's basic info,
 * read at game start and from later info replies, become consume requests. The reply to such a
 * request also ends the polling.
 */
#include "game/services/purchases/in_app_ctrl.h"

#include "framework/core/module/module_mgr.h"
#include "framework/net/channel/channel.h"
#include "game/app/info/info_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/protocol/channel_messages.h"
#include "game/protocol/player_messages.h"

namespace tarvok {
namespace {

constexpr float kPollSeconds = 2;
constexpr int kQueryMax = 5;
constexpr std::string_view kConsumablePrefix = "iap_";

}  // namespace

void InAppCtrl::OnDispose() {
    ResetTween();
    instance_ = nullptr;
}

void InAppCtrl::AddListener() { Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &InAppCtrl::OnGameStart)); }

void InAppCtrl::AddServerListener() {
    ListenServer<S2C_info>(Bind(this, &InAppCtrl::OnInfoResp));
    ListenServer<S2C_consume_IAP_item>(Bind(this, &InAppCtrl::ResetTween));
}

void InAppCtrl::InAppBuy(const std::string& productId) {
    Channel::Current().clickInAppBuyBtn(productId);
    // Ends an earlier purchase's loop and zeroes the count, so the new loop gets its full five
    // queries.
    ResetTween();
    loopTween_ =
        platform::Tweens::DelayedCall(kPollSeconds, Bind(this, &InAppCtrl::Poll)).SetLoops(platform::Tween::kForever);
}

void InAppCtrl::ResetTween() {
    queryCount_ = 0;
    loopTween_.Kill();
}

void InAppCtrl::Poll() {
    // Queries go out at about 2, 4, 6, 8 and 10 seconds; the tick at 12 stops the loop.
    if (queryCount_ >= kQueryMax) return ResetTween();
    ++queryCount_;
    Channel::Current().queryPurchaseHistory();
}

void InAppCtrl::OnGameStart() {
    isProcessFinish_ = true;
    Consume(GetModel<InfoModel>().basic().get());
}

void InAppCtrl::OnInfoResp(const S2C_info& message) {
    // Info replies before game start are skipped; OnGameStart consumes from the model instead.
    if (isProcessFinish_ && !message.HasError() && message.data) Consume(message.data->basic.get());
}

void InAppCtrl::Consume(const Basic* basic) {
    if (!basic) return;
    for (const IAP_Item& item : basic->IAP_items) {
        if (item.count <= 0 || !item.id.starts_with(kConsumablePrefix)) continue;
        C2S_consume_IAP_item request;
        request.Data() = {.productId = item.id, .count = item.count};
        request.Send();
    }
}

}  // namespace tarvok
