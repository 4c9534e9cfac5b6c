/*
 * Shows start-up progress and watches for a start-up that fails or stalls. Progress messages reach
 * the controller, which passes the percentage to the open window, where the bar glides to it.
 * Separately, two error messages open the reconnect window at once, and a timer opens it when a
 * login takes too long after the configuration request.
 */
#include "game/app/windows/loading_ui.h"

#include "framework/core/messages/app_msg.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/channel/channel.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvok {
namespace {

constexpr float kGlideSeconds = 0.3f;
constexpr float kDownloadPatienceSeconds = 5;

}  // namespace

void LoadingUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS608_loading", .assetName = "com_loading", .layerType = UILayerType::Loading};
}

// Without a bar the call does nothing, and the callback is dropped too.
void LoadingUI::SetLoadingValue(int value, float duration, Action callback) {
    if (pb_loading) pb_loading->TweenValue(value, duration).OnComplete(std::move(callback));
}

void LoadingUI::SetSeverStatus() {
    if (text_severStatus) text_severStatus->SetText(Channel::CurrType == ChannelType::LocalDebug ? "TestServer" : "");
}

// Hands the layout's widgets to the base class, whose methods skip a widget that is not set; until
// this has run they have no effect.
void LoadingUIRealize::OnBind() {
    text_severStatus = ui->text_severStatus;
    pb_loading = ui->pb_loading;
}

void LoadingUIRealize::OnOpen(const Payload& /*args*/) {
    SetSeverStatus();
    RefreshDisplayForDrellun();
}

void LoadingUIRealize::RefreshDisplayForDrellun() { ui->cont_drellunLogo->SetSelectedIndex(ui->Drellunlogo_hide); }
void LoadingUIRealize::SetLoading(int value) { SetLoadingValue(value, kGlideSeconds); }

LoadingUICtrl::LoadingUICtrl()
    : ScreenCtrl(UICtrlMsg::Ctrl_LoadingOpen, UICtrlMsg::Ctrl_LoadingClose, CommonUIConfig::LoadingUI) {}

void LoadingUICtrl::AddListener() {
    AppDispatcher& app = AppDispatcher::Instance();
    OpenOn(app, AppMsg::UI_DisplayLoadingUI);
    CloseOn(app, AppMsg::UI_HideLoadingUI);
    Listen(app, AppMsg::UI_SetLoadingUIProgress, Bind(this, &LoadingUICtrl::SetLoadingValue));

    Listen(app, AppMsg::WebSocket_PreferencesParseError, Bind(this, &LoadingUICtrl::OpenReconnectUI));
    Listen(app, AppMsg::System_ConfigInitError, Bind(this, &LoadingUICtrl::OpenReconnectUI));
    // The timer runs from the configuration request until a login or a repeated login succeeds. If
    // neither happens within 5 seconds, the reconnect window opens.
    Listen(app, AppMsg::Http_RequestConfiging, Bind(this, &LoadingUICtrl::AddDownTimeEvent));
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, Bind(this, &LoadingUICtrl::RemoveDownTimeEvent));
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, Bind(this, &LoadingUICtrl::RemoveDownTimeEvent));
}

void LoadingUICtrl::SetLoadingValue(const Payload& percent) {
    // A percentage that arrives while the window is closed is dropped, not kept for the next
    // opening.
    if (IsOpen()) ui->SetLoading(percent.AsInt());
}

void LoadingUICtrl::AddDownTimeEvent() {
    TimerUtil::GlobalSimpleTimer().AddTimer(kDownloadPatienceSeconds, Bind(this, &LoadingUICtrl::OpenReconnectUI));
}

void LoadingUICtrl::RemoveDownTimeEvent() {
    // The timer is identified by its callback, so this must bind the same object and method as
    // AddDownTimeEvent.
    TimerUtil::GlobalSimpleTimer().RemoveTimer(Bind(this, &LoadingUICtrl::OpenReconnectUI));
}
void LoadingUICtrl::OpenReconnectUI() { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenReconnectUI); }

}  // namespace tarvok
