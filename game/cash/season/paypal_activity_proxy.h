// The seasonal activity's requests to the server, and their answers. An answer's error text is shown as a tip.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/dispatch/subscriber.h"

namespace banyox {
struct BaseVO;
}

namespace tarvok {

class PayPalActivityUICtrl;
struct S2C_redeem_spec_coin;
struct S2C_update_spec_coin;

class PayPalActivityProxy final : public Object, private Subscriber {
public:
    explicit PayPalActivityProxy(PayPalActivityUICtrl& ctrl) : uiCtrl(ctrl) {}

    void AddServerListener();
    void RemoveServerListener() { StopListening(); }

    void SendUpdatePayPalReward(float change, const BaseVO& config) const {
        SavePayPalSpecCoin(change, config, "staticValue");
    }
    // Asks for coins, naming the table cell that justifies them.
    void SavePayPalSpecCoin(float change, const BaseVO& vo, std::string_view fieldName) const;
    // [table name, row position, field name]
    static Json GetConfigPos(const BaseVO& vo, std::string_view fieldName);
    // Whether the request went out.
    bool SendRedeemSepcCoinReq(float amount, const std::string& email) const;

private:
    void OnRedeemSpecCoinResp(const S2C_redeem_spec_coin& message);
    void OnUpdateSpecCoinResp(const S2C_update_spec_coin& message);
    void OnS2C_info();

    PayPalActivityUICtrl& uiCtrl;  // The owner.
};

}  // namespace tarvok
