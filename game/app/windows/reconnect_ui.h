// The window that says the connection is lost or slow. It shows the connection's state, counts down a delayed login,
// offers a retry, and closes when a login succeeds.
#pragma once

#include <string>

#include "framework/core/ui/screen_ctrl.h"
#include "framework/net/socket/ws_net_state.h"
#include "game/ui_bindings/CS603_gameWindows/bindings.h"

namespace tarvok {

class ReconnectUI final : public TypedUI<UI::CS603_gameWindows::com_retry> {
public:
    explicit ReconnectUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "ReconnectUI") {}

    void ShowWait(int seconds);
    void CloseWait();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const Payload& args) override;
    void Update() override;
    void OnClose() override;

    void ShowState(WSNetState state);
    void ShowCause(WSNetState state);
    void DelayCallback();
    void OnRetry();
    void OnHelp();

    WSNetState wSNetState = WSNetState::None;  // The one shown.
    float time = 0;                            // Seconds of a delayed login still to wait.
    std::string connectionTitle;               // The layout's own texts, for a lost connection.
    std::string connectionText;
};

class ReconnectUICtrl final : public ScreenCtrl<ReconnectUI> {
public:
    ReconnectUICtrl();

private:
    void AddListener() override;
    bool CanOpen(const Payload& args) override;
    void OnClosed() override;

    void SetReconnectFuncOpen();
    void SetReconnectFuncClose() { openStatus = false; }
    void ShowWaitTextUI(const Payload& seconds);
    void CloseWaitTextUI();
    void EnableReconnect();
    void DelayOpen();
    void ConnectSuccess();
    void ReconnectStatusChange();

    bool openStatus = true;  // Whether the window may open.
};

}  // namespace tarvok
