/*
 * Carries coin grants and cash-outs to the server and passes the answers to the owning controller.
 * Requests change no local balance; the controller acts when the answer comes. Listeners must be
 * added before an answer can be handled. General player information arrives here too and only
 * triggers a refresh of the candy and PayPal displays.
 */
#include "game/cash/season/paypal_activity_proxy.h"

#include "framework/foundation/config/base_vo.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/season/paypal_activity_ui_ctrl.h"
#include "game/protocol/cash_messages.h"
#include "game/protocol/player_messages.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {

void PayPalActivityProxy::AddServerListener() {
    ListenServer<S2C_redeem_spec_coin>(Bind(this, &PayPalActivityProxy::OnRedeemSpecCoinResp));
    ListenServer<S2C_update_spec_coin>(Bind(this, &PayPalActivityProxy::OnUpdateSpecCoinResp));
    ListenServer<S2C_info>(Bind(this, &PayPalActivityProxy::OnS2C_info));
}

Json PayPalActivityProxy::GetConfigPos(const BaseVO& vo, std::string_view fieldName) {
    return PreferencesMgr::GetConfigPos(vo, fieldName);
}

void PayPalActivityProxy::SavePayPalSpecCoin(float change, const BaseVO& vo, std::string_view fieldName) const {
    C2S_update_spec_coin request;
    auto& data = request.Data();
    data.type = PayPalActivityModel::SpecCoinName;
    data.change = change;
    data.conf_pos = GetConfigPos(vo, fieldName);
    // The same cell that `conf_pos` gives as structured data, written as one text: table `T`,
    // index 3 and field `staticValue` become "T_3_staticValue".
    data.from = Format("{0}_{1}_{2}", vo.VOName(), vo.index, fieldName);
    request.Send();
}

// True means only that the request was sent. Whether the exchange succeeded is known in
// `OnRedeemSpecCoinResp`.
bool PayPalActivityProxy::SendRedeemSepcCoinReq(float amount, const std::string& email) const {
    C2S_redeem_spec_coin request;
    request.Data() = {.amount = amount,
                      .redeem_email = email,
                      .mobile = CommonGlobal::Instance().UserPersonal().mobile,
                      .type = std::string(PayPalActivityModel::SpecCoinName),
                      .country = "US"};
    return request.Send();
}

void PayPalActivityProxy::OnRedeemSpecCoinResp(const S2C_redeem_spec_coin& message) {
    if (!message.HasError()) return uiCtrl.OnExchangeFinish();
    // A refused exchange has to be dropped in the controller as well, since `OnExchangeFinish` is
    // not called for it.
    uiCtrl.AbandonExchange();
    CommonGlobal::Instance().ShowTips(message.err);
}

void PayPalActivityProxy::OnUpdateSpecCoinResp(const S2C_update_spec_coin& message) {
    // On an error the controller is not told, so nothing is added.
    if (message.HasError()) return CommonGlobal::Instance().ShowTips(message.err);
    uiCtrl.OnAddPayPalCardFinish(message.Data());
}

void PayPalActivityProxy::OnS2C_info() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RefreshCandyAndPayPal); }

}  // namespace tarvok
