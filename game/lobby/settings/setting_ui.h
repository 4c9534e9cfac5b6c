// The settings window: who is playing, the sound switches, and the ways to sign in, rate, write and read the terms.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/G006_career/bindings.h"

namespace tarvok {

class SettingUICtrl;

class SettingUI final : public TypedUI<UI::G006_career::com_career, SettingUICtrl> {
public:
    explicit SettingUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "SettingUI") {}

    void UpdataUIInfo();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& /*args*/) override { InitUICom(); }
    void OnOpen(const Payload& /*args*/) override { UpdataUIInfo(); }

    void InitUICom();
};

class SettingUICtrl final : public ScreenCtrl<SettingUI> {
public:
    SettingUICtrl();

    void SetBgmVolume(bool isOn);
    void SetSoundsVolume(bool isOn);
    void RateUsEvent();
    void FeedBackEvent();
    void PrivacyPolicyEvent();
    void OnTosEvent();
    void LoginEvent();
    void MobileEvent();

private:
    void OnInit() override;
    void AddListener() override;
};

}  // namespace tarvok
