// The wait screen: it takes every touch, and shows a spinner if the wait lasts.
#pragma once

#include "framework/core/app/app.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS603_gameWindows/bindings.h"

namespace tarvok {

// Opened with a `WaitTimeActionClass` or nothing. Any positive wait time makes it run the action and close after
// the same fixed time; otherwise it stays until it is told to close.
class GameLoadingUI final : public TypedUI<UI::CS603_gameWindows::com_gameLoading> {
public:
    explicit GameLoadingUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "GameLoadingUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnClose() override;

    void ShowLoadingEvent();
    void OnCloseEvent();

    WaitTimeActionClass waitTime;
};

class GameLoadingUICtrl final : public ScreenCtrl<GameLoadingUI> {
public:
    GameLoadingUICtrl();

private:
    void AddListener() override;
};

}  // namespace tarvok
