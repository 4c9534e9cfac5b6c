// The start-up loading screen. Its controller also opens the reconnect window when the start-up goes wrong.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS608_loading/bindings.h"

namespace tarvok {

class LoadingUI : public TypedUI<UI::CS608_loading::com_loading> {
public:
    explicit LoadingUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "LoadingUI") {}

    // Glides the bar to that percentage.
    void SetLoadingValue(int value, float duration, Action callback = {});
    void SetSeverStatus();

protected:
    void SetUIInfo(UIInfo& info) override;

    Handle<platform::ui::TextField> text_severStatus;
    Handle<platform::ui::ProgressBar> pb_loading;
};

class LoadingUIRealize final : public LoadingUI {
public:
    using LoadingUI::LoadingUI;

    void SetLoading(int value);

private:
    void OnBind() override;
    void OnOpen(const Payload& args) override;
    void RefreshDisplayForDrellun();
};

class LoadingUICtrl final : public ScreenCtrl<LoadingUIRealize> {
public:
    LoadingUICtrl();

private:
    void AddListener() override;

    void SetLoadingValue(const Payload& percent);
    void AddDownTimeEvent();
    void RemoveDownTimeEvent();
    void OpenReconnectUI();
};

}  // namespace tarvok
