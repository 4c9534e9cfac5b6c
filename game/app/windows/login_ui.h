// The window that offers the SDK's sign-ins. It closes when the SDK reports an account.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS603_gameWindows/bindings.h"

namespace tarvok {

class LoginUI : public TypedUI<UI::CS603_gameWindows::com_login> {
public:
    explicit LoginUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "LoginUI") {}

protected:
    void SetUIInfo(UIInfo& info) override;
    void AddListener() override;

    Handle<platform::ui::Button> btn_facebookLogin;
    Handle<platform::ui::Button> btn_googleLogin;
};

class LoginUIRealize final : public LoginUI {
public:
    using LoginUI::LoginUI;

private:
    void OnBind() override;
};

class LoginUICtrl final : public ScreenCtrl<LoginUIRealize> {
public:
    LoginUICtrl();

private:
    void AddListener() override;
};

}  // namespace tarvok
