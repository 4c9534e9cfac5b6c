// The window that asks for a seasonal card's payout address, twice, and for an account login. It hands the address to
// the activity, and hears only of success.
#pragma once

#include "framework/core/module/base_model.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/G020_paypalEmail/bindings.h"

namespace tarvok {

class PayPalEmailModel final : public BaseModel {};

class PayPalEmailUI final : public TypedUI<UI::G020_paypalEmail::com_paypalEmail> {
public:
    explicit PayPalEmailUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "PayPalEmailUI") {}

    void ShowEmailPage() { Show(Page::Email); }
    void ShowSuccessPage() { Show(Page::Success); }

private:
    enum class Page { Email, Login, Success };

    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const Payload& args) override;

    void Show(Page page);
    void OnRedeemClick();
    void RedeemCard();
};

class PayPalEmailUICtrl final : public ScreenCtrl<PayPalEmailUI> {
public:
    PayPalEmailUICtrl();

private:
    void AddListener() override;
};

}  // namespace tarvok
