// After the first strike of a level: a video continues the stage; declining, or waiting too long, loses the level.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/G003_renewal/bindings.h"

namespace tarvok {

class ExtraLifeUICtrl;

class ExtraLifeUI final : public TypedUI<UI::G003_renewal::com_battle, ExtraLifeUICtrl> {
public:
    explicit ExtraLifeUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "ExtraLifeUI") {}

    // Starts the count-down, or resumes it.
    void SetDownTimeTweener();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnClose() override;

    void ShowLevelType();
    void GameOverEvent();
    void NoThanksEvent();
    void AdExtraLifeEvent();

    platform::Tween tweener;
};

class ExtraLifeUICtrl final : public ScreenCtrl<ExtraLifeUI> {
public:
    ExtraLifeUICtrl();

    void AdExtraLifeEvent();

    bool extraLifeStatus = false;  // The video is showing.

private:
    void AddListener() override;
    void OnOpening(const Payload& args) override;
    void OnClosed() override { extraLifeStatus = false; }
    void AdExtraLifeCallback(bool isSuccess);
};

}  // namespace tarvok
