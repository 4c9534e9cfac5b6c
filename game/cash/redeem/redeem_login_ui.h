// The redeem confirmation. It asks for the payout address twice, checks the balance, has the player sign in, and
// shows the server's answer.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/cash/redeem/card_models.h"
#include "game/cash/redeem/redeem_panels.h"

namespace tarvok {

class RedeemLoginUICtrl;

class RedeemLoginUI : public TypedUI<UI::C503_redeem::com_login, RedeemLoginUICtrl> {
public:
    explicit RedeemLoginUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "RedeemLoginUI") {}

    void OnSignedIn();
    void ShowResult(const Payload& text);

protected:
    void EmailLogin();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;

    // A tip names the first check that fails.
    bool PassesChecks() const;

    Owned<CashCardGCtrl> giftCard_;
    Owned<CashRayPalGCtrl> payPalCard_;
};

class RedeemLoginUIRealize final : public RedeemLoginUI {
public:
    using RedeemLoginUI::RedeemLoginUI;

private:
    void OnBind() override;
};

class RedeemLoginUICtrl final : public ScreenCtrl<RedeemLoginUIRealize> {
public:
    RedeemLoginUICtrl();

    // With a `GiftCardData` or a `RedeemVO`.
    void OpenUI(const Payload& args) override;
    // Whether the balance covers the card; a tip says so when it does not.
    bool JudgeConsumption() const;
    void RedeemCard(const std::string& email);

    // At most one is set.
    std::shared_ptr<GiftCardData> diamondCard;
    std::shared_ptr<const RedeemVO> paypalCard;

private:
    void AddListener() override;
    void OnClosed() override;
};

}  // namespace tarvok
