/*
 * Takes a connection through login and brings it back when it is lost. A connected socket sends
 * the request, and the answer is refused, delayed, held for an update window or processed into the
 * models and caches; LoginSucceed then tells the rest of the game. Lost connections, a returning
 * network and a resumed application all lead to AutoReConnectLogin, which waits and connects
 * again. The socket's state, the delay flag and the reconnecting flag keep these paths from
 * running over each other.
 */
#include "game/app/login/login_ctrl.h"

#include <algorithm>
#include <cmath>

#include "framework/core/app/app.h"
#include "framework/core/app/app_global.h"
#include "framework/core/app/f_application.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/messages/channel_raw_msg.h"
#include "framework/core/messages/main_thread_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "framework/resources/camera/screen_const.h"
#include "game/app/info/info_ctrl.h"
#include "game/app/info/info_model.h"
#include "game/app/login/login_caches.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/windows/updata_ui.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/fb_statistic_const.h"
#include "game/services/statistics/statistic_const.h"

namespace tarvok {
namespace {

// Compared whole with the answer's error text, so any difference in wording turns the case into an
// ordinary refusal.
constexpr char kMustDelayError[] = "RELOGIN MUST DELAY";
constexpr char kMustUpdateError[] = "MUST UPDATE";
constexpr float kAnswerTimeout = 10;
constexpr int kLongestReConnectDelay = 60;

bool IsConnected() { return WSNetMgr::Instance().isConnected; }
void SetState(WSNetState state) { WSNetMgr::Instance().state = state; }

// C++ wants designated initialisers in the order in which Info declares its fields, so a new one
// has to go in its place.
Info DescribeDevice() {
    BaseChannel& sdk = Channel::Current();
    return {.pg = sdk.pg(),
            .ver = sdk.ver(),
            .ver_code = sdk.ver_code(),
            .sdk_int = sdk.sdk_int(),
            .lang = sdk.lang(),
            .dev_fac = sdk.dev_fac(),
            .dev_model = sdk.dev_model(),
            .network = sdk.network(),
            .resolution = ScreenConst::CurrResolutionInfo(),
            .channel = sdk.channel(),
            .imsi = sdk.imsi(),
            .tz = DateTimeMgr::Instance().GetCurrTimeZone(),
            .os_ver = sdk.os_ver()};
}

// Reads the configuration without checking that there is one, so it has to run after
// SetOperationConfig has filled a gap from the cache. A null limit or an interval of 0 leaves the
// SDK's setting as it is.
void InformSdk(const S2C_reg_login_data& answer) {
    BaseChannel& sdk = Channel::Current();
    sdk.sendUID(answer.uid);
    sdk.onProfileSignIn(answer.invite_code);
    if (const Nullable<ConfClient>& client = answer.conf->client) {
        if (!client->ad_limit.IsNull()) sdk.setAdLimitConfig(client->ad_limit.Dump());
        if (client->interstitial_time_interval != 0) sdk.setIntstitlAdInterval(client->interstitial_time_interval);
    }
    if (!answer.conf->ads.IsNull()) sdk.setAdConfig(answer.conf->ads.Dump());
}

}  // namespace

LoginCtrl::LoginCtrl() : caches_(Create<LoginCaches>()) {}
LoginCtrl::~LoginCtrl() = default;
LoginCtrl& LoginCtrl::Instance() { return GetCtrl<LoginCtrl>(); }

void LoginCtrl::AddListener() {
    AppDispatcher& app = AppDispatcher::Instance();
    const auto reconnect = Bind(this, &LoginCtrl::OnWSNetReConnectLogin);
    // Failure, loss and the network's return share one handler, which begins the waiting times
    // afresh.
    Listen(ChannelDispatcher::Instance(), ChannelRawMsg::NetworkStatusChanged_True, reconnect, Tier::Priority);
    Listen(app, AppMsg::WebSocketServer_ConnectFailed, reconnect, Tier::Priority);
    Listen(app, AppMsg::WebSocketServer_Disconnect, reconnect, Tier::Priority);
    Listen(app, AppMsg::WebSocketServer_Exception, Bind(this, &LoginCtrl::OnConnectWebSocketException), Tier::Priority);
    Listen(MainThreadDispatcher::Instance(), MainThreadMsg::App_Pause_False, Bind(this, &LoginCtrl::OnAppPauseFalse),
           Tier::Priority);
}

void LoginCtrl::AddServerListener() {
    ListenServer<S2C_reg_login>(Bind(this, &LoginCtrl::OnLoginResp), Tier::Priority);
}

// Returns whether an attempt has started, which AttemptReConnect uses to decide on another try.
// The login flag goes down here and comes up again only in LoginSucceed. Having no network is
// announced only if nothing started and no connection stands.
bool LoginCtrl::ConnectLogin() {
    LogUtil::Log("[LoginCtrl]ConnectLogin");
    AppGlobal::IsLoginSucceed = false;
    const bool hasStarted = WSNetMgr::Instance().Connect(Bind(this, &LoginCtrl::SendLoginReq));
    if (hasStarted || NetConst::IsNetAvailable() || IsConnected()) {
        ChannelMgr::Instance().StartStatisticTimeEvent(StatisticConst::networkavailable_connect_delay);
    } else {
        AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_ConnectNoNetwork);
    }
    return hasStarted;
}

void LoginCtrl::AbandonConnection() {
    // Closed before the message goes out, because the message reaches AutoReConnectLogin, which
    // does nothing while the socket counts as connected. Announcing the loss here is what sets the
    // reconnecting off.
    WSNetMgr::Instance().Close();
    AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_Disconnect);
}

void LoginCtrl::SendLoginReq() {
    // The socket is up, so the next loss starts again from the shortest wait.
    ResumeAutoReConnect();
    ChannelMgr::Instance().EndStatisticTimeEvent(StatisticConst::networkavailable_connect_delay,
                                                 LoginCaches::kNoTimeLimit, true);
    // The folder is created after this check, which may have removed it, and before anything is
    // looked up or stored in it.
    LoginCaches::CheckApkInstall();
    LoginCaches::CreateDirectory();
    SetState(WSNetState::Logining);

    C2S_reg_login request;
    // The count covers completed logins only, so a retry before the first success still goes out
    // as a first login.
    request.Data().relogin = isReLogin = loginTimes > 0;
    InitLoginReq(request.Data());
    request.Data().conf_hash = caches_->CheckLocalOperationConfig();
    TimerUtil::GlobalSimpleTimer().AddTimer(kAnswerTimeout, Bind(this, &LoginCtrl::OnLoginUnanswered));
    WSNetMgr::Instance().ImmediateSend(request);
}

void LoginCtrl::InitLoginReq(C2S_reg_login_data& request) {
    BaseChannel& sdk = Channel::Current();
    request.ver_code = sdk.ver_code();
    request.pg = sdk.pg();
    request.d = sdk.debug();
    request.info.emplace(DescribeDevice());
    request.crypt_info.emplace({.aid = sdk.aid(), .umid = sdk.umid(), .uid = LoginCaches::GetLocalUid()});
    request.extra_fields = {"invite_wakeup", "invite"};
    request.game_settings = true;
    // Remembered for LoginProcess, which expects the settings inside the answer or by download
    // according to this same flag.
    isWss = WSNetMgr::IsWssUrl(NetConst::WebSocketUrl);
    if (isWss) request.game_settings_info.emplace({.hash = LoginCaches::CheckLocalWssGameConfig(), .zip = true});
}

void LoginCtrl::OnLoginUnanswered() {
    // Any state other than Logining means that the login has moved on, and a lost connection has
    // its own handlers.
    if (IsConnected() && WSNetMgr::Instance().state == WSNetState::Logining) AbandonConnection();
}

void LoginCtrl::OnLoginResp(const S2C_reg_login& message) {
    // The timer is found again by an equal binding, so object and method must match those given in
    // SendLoginReq.
    TimerUtil::GlobalSimpleTimer().RemoveTimer(Bind(this, &LoginCtrl::OnLoginUnanswered));
    // Comes first because the cases below read the data. A demand to update that brings no update
    // falls through to the refusal, and only an answer without an error can reach LoginProcess.
    if (!message.data) return RefuseAnswer(message);
    if (message.err == kMustDelayError) return DelayLogin(message.data->must_delay);
    if (message.err == kMustUpdateError && CheckApkUpdate(message)) return;
    if (message.HasError()) return RefuseAnswer(message);
    if (!CheckApkUpdate(message)) LoginProcess(message);
}

void LoginCtrl::DelayLogin(double seconds) {
    constexpr double kLongestDelay = 1e6;  // Keeps the rounding in range.
    LogUtil::LogFormat("[LoginCtrl]Login Must Delay: {0}", seconds);
    // While this is set, neither AutoReConnectLogin nor AttemptReConnect connects, so a network
    // event cannot cut the server's wait short.
    isDelayLogin = true;
    SetState(WSNetState::LoginFailed_MustDelay);
    // Rounded up so that the wait is never shorter than asked: 2.3 gives 3, while -5 gives 0 and
    // anything above the limit gives 1000000.
    const int wholeSeconds = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, kLongestDelay)));
    ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginWaitDelay, wholeSeconds);
    TimerUtil::GamePlaySimpleTimer().AddTimer(wholeSeconds, Bind(this, &LoginCtrl::OnLoginDelayEnd));
}

void LoginCtrl::OnLoginDelayEnd() {
    // Lowered before connecting, because a failed attempt leads to AutoReConnectLogin, which would
    // stop at the flag.
    isDelayLogin = false;
    ConnectLogin();
    ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginWaitDelayEnd);
}

// LoginProcess and what it calls use these parts without further checks. The configuration alone
// may be missing, provided the cache can supply it.
bool LoginCtrl::IsComplete(const S2C_reg_login_data& answer) const {
    return !answer.uid.empty() && answer.basic && answer.personal && answer.preferences &&
           (answer.conf || caches_->HasOperationConfig());
}

void LoginCtrl::RefuseAnswer(const S2C_reg_login& message) {
    LogUtil::LogWarningFormat("[LoginCtrl]Login Failed: {0}", message.HasError() ? message.err : "incomplete answer");
    SetState(WSNetState::SendLoginError);
    // A retry leaves the wait screen over the reconnect window.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GameLoadingUI_Close);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenReconnectUI);
}

// True means that a window has taken over and the caller must not go on. An optional update is
// passed over on a repeated login, so that it does not interrupt a running game; a required one is
// shown each time.
bool LoginCtrl::CheckApkUpdate(const S2C_reg_login& message) {
    const Nullable<Update>& update = message.Data().update;
    if (!update || (!update->must && isReLogin)) return false;
    SetState(update->must ? WSNetState::MustUpdate : WSNetState::NeedUpdate);
    if (update->must) {
        AppHelper::ShowMustUpdateUI(update);
    } else {
        // The message is captured by value, since the window is answered after this call has
        // returned; the login then goes on from the same answer.
        AppHelper::ShowNeedUpdateUI(update, Bind(this, [this, message] { LoginProcess(message); }));
    }
    return true;
}

void LoginCtrl::LoginProcess(const S2C_reg_login& message) {
    S2C_reg_login_data& answer = message.Data();
    // Checked before any model changes, so a partial answer leaves the earlier login's data in
    // place.
    if (!IsComplete(answer)) return RefuseAnswer(message);

    LoginModel& login = GetModel<LoginModel>();
    login.loginData = message.data;
    login.isNewUser = answer.login_days == 1 && answer.login_cnt == 1;
    // Before the merge, whose listeners read the configuration.
    caches_->SetOperationConfig(answer);

    S2C_info_data& info = GetModel<InfoModel>().infoData;
    info.basic = answer.basic;
    info.personal = answer.personal;
    InfoCtrl::Instance().UpdateInfo(message);

    App::UserInfo = UserInfo{.userId = answer.uid};
    LoginCaches::SetLocalUid(answer.uid);
    InformSdk(answer);

    // On a plain socket the end of the login may wait for a download. If the network goes
    // meanwhile, LoginSucceed is not called, and the reconnect brings a new login.
    if (!isWss) return caches_->SetGameConfig(answer, Bind(this, &LoginCtrl::LoginSucceed));
    LoginCaches::SetWssGameConfig(answer);
    LoginSucceed();
}

void LoginCtrl::LoginSucceed() {
    LogUtil::Log("[LoginCtrl]LoginSucceed");
    // State and flag are set before the messages go out, so their listeners already find the login
    // complete.
    SetState(WSNetState::LoginSuccess);
    AppGlobal::IsLoginSucceed = true;
    // By the count, not by the request's flag: two logins can overlap around a download, and the game starts once.
    const bool isFirst = ++loginTimes == 1;
    ChannelMgr::Instance().SendAdwords();
    if (isFirst) {
        ctrlDispatcher->Dispatch(CtrlMsg::Login_Succeed);
    } else {
        ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginSucceed, loginTimes);
    }
    ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_ACTIVATED_APP);
}

// The delay must be 1 here because the first attempt uses it undoubled.
void LoginCtrl::ResumeAutoReConnect() {
    isAutoReConnecting = false;
    autoReConnectTimes = 0;
    autoReConnectDelayTime = 1;
}

void LoginCtrl::OnWSNetReConnectLogin() {
    ResumeAutoReConnect();
    AutoReConnectLogin();
}

void LoginCtrl::OnConnectWebSocketException() {
    ChannelMgr::Instance().SendStatisticEventWithParam(StatisticConst::networkavailable_connect_error,
                                                       Channel::Current().network());
    OnWSNetReConnectLogin();
}

void LoginCtrl::OnAppPauseFalse() {
    // Without a network there is nothing to try yet; its return has a listener of its own.
    if (!IsConnected() && NetConst::IsNetAvailable()) OnWSNetReConnectLogin();
}

void LoginCtrl::AutoReConnectLogin() {
    const bool isPaused = App::currApplication->IsAppPause();
    const bool hasNetwork = NetConst::IsNetAvailable();
    LogUtil::LogFormat(
        "[LoginCtrl]AutoReConnectLogin IsAppPause:{0} IsConnected:{1} IsNetAvailable:{2} isDelayLogin:{3} "
        "isAutoReConnecting:{4}",
        isPaused, IsConnected(), hasNetwork, isDelayLogin, isAutoReConnecting);
    // A network that comes back under a connection that never dropped must not log that connection out.
    if (IsConnected()) return;
    AppGlobal::IsLoginSucceed = false;
    // Each case has something else to take it up: resuming the application, the network's return,
    // the end of the server's delay, or the attempt already waiting.
    if (isPaused || !hasNetwork || isDelayLogin || isAutoReConnecting) return;

    isAutoReConnecting = true;
    // Successive waits are 1, 2, 4, 8, 16, 32 and then 60, as 64 is cut to the limit. They grow
    // only through AttemptReConnect, since the handlers of outside events reset the count.
    if (++autoReConnectTimes > 1) autoReConnectDelayTime = std::min(autoReConnectDelayTime * 2, kLongestReConnectDelay);
    TimerUtil::GlobalSimpleTimer().AddTimer(autoReConnectDelayTime, Bind(this, &LoginCtrl::AttemptReConnect));
}

void LoginCtrl::AttemptReConnect() {
    // Things may have changed during the wait, so they are looked at again. Once ConnectLogin has
    // started, its outcome arrives through SendLoginReq or a failure message, and both clear the
    // reconnecting flag.
    if (IsConnected() || isDelayLogin || ConnectLogin()) return;
    if (IsConnected() || !NetConst::IsNetAvailable()) return;
    // Lowered first, or AutoReConnectLogin would take this finished attempt for one still waiting
    // and plan no other.
    isAutoReConnecting = false;
    AutoReConnectLogin();
}

}  // namespace tarvok
