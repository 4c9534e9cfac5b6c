// The consent dialog, which stands in for the redeem window until the player has agreed on this device.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS613_redeemTip/bindings.h"

namespace tarvok {

class RedeemTipUICtrl;

class RedeemTipUI final : public TypedUI<UI::CS613_redeemTip::com_redemptionTips, RedeemTipUICtrl> {
public:
    explicit RedeemTipUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "RedeemTipUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
};

class RedeemTipUICtrl final : public ScreenCtrl<RedeemTipUI> {
public:
    // The device preference that records the consent.
    static constexpr std::string_view key = "has_opened_redemptionTips";

    RedeemTipUICtrl();

    void OnAgreeClick();
};

}  // namespace tarvok
