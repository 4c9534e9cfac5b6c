/*
 * Tells the player about a connection in trouble and offers retry and help. The controller turns
 * connection and login messages into opening, closing and countdown calls, while the open window
 * polls WSNetMgr on each tick and redraws its status when the state has changed. Two timers share
 * the work: one opens the window when connecting is slow, the other brings up the help button.
 * `openStatus` and a pending update can both refuse an opening, so callers check IsOpen before
 * they touch the window.
 */
#include "game/app/windows/reconnect_ui.h"

#include <cmath>

#include "framework/core/messages/app_msg.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/core/ui/ui_mgr.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/login/login_ctrl.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/windows/store_full_ctrl.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/time.h"

namespace tarvok {
namespace {

constexpr float kHelpDelaySeconds = 5;
constexpr float kSlowConnectSeconds = 10;
constexpr std::string_view kStoreFullTitle = "DISK FULL";

// The state's number is the index into the names, so they must stand in the order of the enum.
const char* NameOf(WSNetState state) {
    constexpr std::array kNames{"None",
                                "NoNetwork",
                                "Connecting",
                                "Connected",
                                "Closed",
                                "NetworkException",
                                "Logining",
                                "RequestConfiging",
                                "LoginSuccess",
                                "LoginFailed_MustDelay",
                                "NeedUpdate",
                                "MustUpdate",
                                "SendLoginError",
                                "PreferencesParseError",
                                "ConfigParseError"};
    // Catches a state added at the end without a name, but not two names in the wrong order.
    static_assert(kNames.size() == static_cast<size_t>(WSNetState::ConfigParseError) + 1);
    return kNames[static_cast<size_t>(state)];
}

bool IsLoading() { return UIMgr::Instance().IsExistUI("LoadingUI"); }

}  // namespace

void ReconnectUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows",
            .assetName = "com_retry",
            .layerType = UILayerType::System,
            .isTickUpdate = true,
            .isNeedUIMask = true};
}

void ReconnectUI::OnBind() {
    // Saved before ShowCause first replaces them, so the layout's wording can be put back when the
    // cause is a lost connection again.
    connectionTitle = ui->career->Text();
    connectionText = ui->text_reconnectStatus->Text();
    ui->com_btnStatus->btn_retry->onClick.Add(Bind(this, &ReconnectUI::OnRetry));
    ui->com_btnStatus->btn_help->onClick.Add(Bind(this, &ReconnectUI::OnHelp));
}

// An opening starts without the countdown; ShowWaitTextUI opens first and calls ShowWait
// afterwards, so its countdown stays visible.
void ReconnectUI::OnOpen(const Payload& /*args*/) { CloseWait(); }
// Without this, the help timer could fire and report a network error after the window has closed.
void ReconnectUI::OnClose() { TimerUtil::GlobalSimpleTimer().RemoveTimer(Bind(this, &ReconnectUI::DelayCallback)); }

void ReconnectUI::Update() {
    const WSNetState state = WSNetMgr::Instance().state;
    // An update takes over from reconnecting, so the window makes way before it draws anything for
    // these states.
    if (state == WSNetState::NeedUpdate || state == WSNetState::MustUpdate) return CtrlCloseUI();
    if (state != wSNetState) ShowState(state);

    // The countdown stops at zero, and rounding up keeps it from showing 0 too early: 2.3 seconds
    // left reads as 3.
    time = std::max(time - platform::Time::Delta(), 0.f);
    ui->text_time->SetText(Format("Please wait {0}s...", std::ceil(time)));
}

void ReconnectUI::ShowState(WSNetState state) {
    wSNetState = state;
    TimerUtil::GlobalSimpleTimer().AddTimer(kHelpDelaySeconds, Bind(this, &ReconnectUI::DelayCallback));
    ui->text_status->SetText(Format("Status :{0}", NameOf(state)));
    ShowCause(state);
}

// A login that the server refused because its disk is full is no lost connection.
void ReconnectUI::ShowCause(WSNetState state) {
    const StoreFullCtrl& store = StoreFullCtrl::Instance();
    // Both conditions are needed: SendLoginError can have other causes, and a refusal noted
    // earlier must not relabel a different state.
    const bool isStoreFull = state == WSNetState::SendLoginError && store.IsLoginRefused();
    using Retry = UI::CS603_gameWindows::com_retry;
    ui->cont_cause->SetSelectedIndex(isStoreFull ? Retry::Cause_diskFull : Retry::Cause_connection);
    ui->career->SetText(isStoreFull ? std::string(kStoreFullTitle) : connectionTitle);
    ui->text_reconnectStatus->SetText(isStoreFull ? store.LoginRefusal() : connectionText);
}

void ReconnectUI::DelayCallback() {
    // Reached 5 seconds after a state was shown; it switches the button area to help and reports
    // the state on display.
    ui->com_btnStatus->cont_status->SetSelectedIndex(UI::CS603_gameWindows::com_btnStatus::Status_help);
    ChannelMgr::Instance().SendStatisticEventWithParam(StatisticConst::network_error,
                                                       Format("{0},{1}", NameOf(wSNetState), !IsLoading()));
}

void ReconnectUI::ShowWait(int seconds) {
    ui->text_time->SetAlpha(1);
    time = static_cast<float>(seconds);
}

void ReconnectUI::CloseWait() { ui->text_time->SetAlpha(0); }

void ReconnectUI::OnRetry() {
    // In the four states listed a click has no effect, so it cannot start a second login beside
    // the work in progress.
    switch (WSNetMgr::Instance().state) {
        // Another step is in charge.
        case WSNetState::LoginFailed_MustDelay:
        case WSNetState::RequestConfiging:
        case WSNetState::PreferencesParseError:
        case WSNetState::ConfigParseError: return;
        default: break;
    }
    LoginCtrl::Instance().ConnectLogin();
    // The wait screen covers the retry. It is closed again when this window closes or when a
    // connection failure is reported.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GameLoadingUI_Open);
}

void ReconnectUI::OnHelp() {
    Channel::Current().feedback(
        Format("Error: Network error: {0}, GameSence Shown: {1}", ui->text_status->Text(), IsLoading()));
}

ReconnectUICtrl::ReconnectUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenReconnectUI, UICtrlMsg::C_CloseReconnectUI, CommonUIConfig::ReconnectUI) {}

void ReconnectUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::OpenReconnectFunc, Bind(this, &ReconnectUICtrl::SetReconnectFuncOpen));
    Listen(uiCtrlDispatcher, UICtrlMsg::CloseReconnectFunc, Bind(this, &ReconnectUICtrl::SetReconnectFuncClose));

    CloseOn(ctrlDispatcher, CtrlMsg::Login_Succeed);
    CloseOn(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed);
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelay, Bind(this, &ReconnectUICtrl::ShowWaitTextUI));
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelayEnd, Bind(this, &ReconnectUICtrl::CloseWaitTextUI));
    Listen(ctrlDispatcher, CtrlMsg::EnableReconect, Bind(this, &ReconnectUICtrl::EnableReconnect));

    AppDispatcher& app = AppDispatcher::Instance();
    Listen(app, AppMsg::WebSocketServer_ConnectStart, Bind(this, &ReconnectUICtrl::DelayOpen));
    Listen(app, AppMsg::WebSocketServer_ConnectSucceed, Bind(this, &ReconnectUICtrl::ConnectSuccess));
    // Five kinds of failure lead to the same reaction; the window reads the exact state from
    // WSNetMgr itself.
    for (const MsgId failure : {AppMsg::WebSocketServer_ConnectNoNetwork, AppMsg::WebSocketServer_ConnectFailed,
                                AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception,
                                AppMsg::WebSocketServer_HeatBeatOverTime}) {
        Listen(app, failure, Bind(this, &ReconnectUICtrl::ReconnectStatusChange));
    }
}

// Openings are subject to this test, so Open may leave the window closed.
bool ReconnectUICtrl::CanOpen(const Payload& /*args*/) { return openStatus && !CommonConst::UpdataStatus(); }
void ReconnectUICtrl::OnClosed() { uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close); }

void ReconnectUICtrl::SetReconnectFuncOpen() {
    const WSNetMgr& net = WSNetMgr::Instance();
    // After a successful login, or when an optional update is pending on a live connection, there
    // is nothing to reconnect. Returning here also leaves `openStatus` as it was.
    if (net.state == WSNetState::LoginSuccess || (net.state == WSNetState::NeedUpdate && net.isConnected)) return;
    openStatus = true;
    Open();
}

void ReconnectUICtrl::ShowWaitTextUI(const Payload& seconds) {
    Open();
    // Open may have been refused, and then there is no window to show the seconds in.
    if (IsOpen()) ui->ShowWait(seconds.AsInt());
}

void ReconnectUICtrl::CloseWaitTextUI() {
    Open();
    if (IsOpen()) ui->CloseWait();
}

void ReconnectUICtrl::EnableReconnect() {
    // Either a usable network or a live socket is enough to keep the window away.
    if (!NetConst::IsNetAvailable() && !WSNetMgr::Instance().isConnected) Open();
}

void ReconnectUICtrl::DelayOpen() {
    // The timer calls SetReconnectFuncOpen and not Open, so a connection still pending after 10
    // seconds also lifts an earlier CloseReconnectFunc.
    TimerUtil::GlobalSimpleTimer().AddTimer(kSlowConnectSeconds, Bind(this, &ReconnectUICtrl::SetReconnectFuncOpen));
}

void ReconnectUICtrl::ConnectSuccess() {
    // Connecting within the 10 seconds cancels the opening; the callback must match the one in
    // DelayOpen.
    TimerUtil::GlobalSimpleTimer().RemoveTimer(Bind(this, &ReconnectUICtrl::SetReconnectFuncOpen));
}

void ReconnectUICtrl::ReconnectStatusChange() {
    // The wait screen goes first, since it shares the System layer and would keep touches from the
    // retry button.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
    Open();
}

}  // namespace tarvok
