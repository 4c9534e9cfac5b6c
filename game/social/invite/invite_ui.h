// The invite window: the player's code and link to copy or share, and what friends have brought.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/C501_invite/bindings.h"

namespace tarvok {

class InviteUICtrl;

class InviteUI : public TypedUI<UI::C501_invite::com_invite, InviteUICtrl> {
public:
    explicit InviteUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "InviteUI") {}

    void SetInviteInfo();

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& /*args*/) override { SetInviteInfo(); }
};

class InviteUIRealize final : public InviteUI {
public:
    using InviteUI::InviteUI;

private:
    void OnBind() override;
};

class InviteUICtrl final : public ScreenCtrl<InviteUIRealize> {
public:
    InviteUICtrl();

    void OnWakeUp();
    void OnCopyCode();
    void OnCopyLink();
    void OnActivationInviteCode();
    void OnInviteShareClick();

private:
    void AddListener() override;
};

}  // namespace tarvok
