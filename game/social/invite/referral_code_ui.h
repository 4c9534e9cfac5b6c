// The popup in which a player enters a friend's code, once, for diamonds. Closing it ends its step of the start popups.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/C501_invite/bindings.h"

namespace tarvok {

class ReferralCodeUICtrl;
struct S2C_invited;

class ReferralCodeUI : public TypedUI<UI::C501_invite::com_referralCodePop, ReferralCodeUICtrl> {
public:
    explicit ReferralCodeUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "ReferralCodeUI") {}

    void ShowError();

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;
    void OnInviteGoEvent();
};

class ReferralCodeUIRealize final : public ReferralCodeUI {
public:
    using ReferralCodeUI::ReferralCodeUI;

private:
    void OnBind() override;
};

class ReferralCodeUICtrl final : public ScreenCtrl<ReferralCodeUIRealize> {
public:
    ReferralCodeUICtrl();

    void CloseUI(const Payload& args) override;
    void OnInvitedGoEvent(const std::string& inputCode);

private:
    void AddListener() override;
    void AddServerListener() override;

    void OnS2C_invited(const S2C_invited& message);
    void FlyReward(int diamond);
    void OnRewardLanded();
};

}  // namespace tarvok
