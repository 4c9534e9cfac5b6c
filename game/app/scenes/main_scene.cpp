/*
 * Carries the start-up to the running game as a chain of handlers. A handler moves the loading bar
 * and then starts a job in another manager; the next one runs when the message for that job
 * arrives, except that the version update and the preload are handed a callback instead. OnEnter
 * subscribes, OnSwitchSceneComplete sets the chain going, and StartGame ends it. While an awaited
 * message or callback is still to come, the chain rests at the percentage last set.
 */
#include "game/app/scenes/main_scene.h"

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/app_global.h"
#include "framework/core/app/app_project_info.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/config/config_mgr.h"
#include "framework/foundation/diagnostics/crash_report_sdk.h"
#include "framework/net/channel/channel.h"
#include "framework/resources/loaders/load_pipeline_mgr.h"
#include "framework/resources/media/audio_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/resources/update/version_update_mgr.h"
#include "game/app/info/info_ctrl.h"
#include "game/app/launch/project_application.h"
#include "game/app/login/login_ctrl.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/statistic_const.h"

namespace tarvok {
namespace {

namespace ProgressState {

struct Step {
    const char* name;
    int percent;
};

// A percentage is set when its step begins, not when it ends, so the bar stands at 30 for the
// whole login and jumps to 60 once that succeeds. The numbers must keep rising in the order the
// handlers run, or the bar would move backwards.
constexpr Step VersionUpdate{"VersionUpdate", 0};
constexpr Step AssetsInit{"AssetsInit", 20};
constexpr Step PermanentAssetsInit{"PermanentAssetsInit", 25};
constexpr Step ConnectLogin{"ConnectLogin", 30};
constexpr Step PreferencesInit{"PreferencesInit", 60};
constexpr Step ConfigInit{"ConfigInit", 70};
constexpr Step PreloadStart{"PreloadStart", 80};
constexpr Step ShowScene{"ShowScene", 100};

}  // namespace ProgressState

constexpr float kSplashSeconds = 0.5f;
constexpr float kFullBarSeconds = 0.5f;
// Two minutes, passed as the limit to both timed loading events.
constexpr double kLongestLoadingMilliseconds = 120000;

void SetProgress(ProgressState::Step step) { App::SetLoadingUI(step.name, step.percent); }
bool IsNewInstall() { return ProjectApplication::Instance()->isNewInstall; }
void HideSplashPage() { Channel::Current().hideSplashPage(); }

}  // namespace

// The subscriptions come before any job is started, so a job that finishes at once still finds its
// handler in place.
void MainScene::OnEnter() {
    AppDispatcher& app = AppDispatcher::Instance();
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    Listen(app, AppMsg::System_AssetsInitComplete, Bind(this, &MainScene::OnAssetsInitComplete));
    Listen(app, AppMsg::System_PermanentAssetsInitComplete, Bind(this, &MainScene::OnPermanentAssetsInitComplete));
    Listen(ctrl, CtrlMsg::Login_Succeed, Bind(this, &MainScene::OnLoginSucceed));
    Listen(ctrl, CtrlMsg::Preferences_Inited, Bind(this, &MainScene::OnPreferencesInited));
    Listen(app, AppMsg::System_ConfigInitComplete, Bind(this, &MainScene::OnConfigInitComplete));
    Listen(app, AppMsg::UI_LoadingUIProgressComplete, Bind(this, &MainScene::OnLoadingComplete));
    SetProgress(ProgressState::VersionUpdate);
}

// The splash page goes half a second later by timer, while the start-up is already under way
// behind it.
void MainScene::OnSwitchSceneComplete(const Payload& /*param*/) {
    TimerUtil::GlobalSimpleTimer().AddTimer(kSplashSeconds, Bind(&HideSplashPage));
    StartUpAppProcess();
    ChannelMgr& channel = ChannelMgr::Instance();
    channel.StartStatisticTimeEvent(StatisticConst::loading_time);
    // OnLoginSucceed ends this event under the same condition, so the two tests must stay alike
    // for each start to have its end.
    if (IsNewInstall()) channel.StartStatisticTimeEvent(StatisticConst::new_user_loading_time);
    channel.SendStatisticEvent(StatisticConst::init_loading_page);
}

void MainScene::StartUpAppProcess() {
    LogUtil::Log("[MainScene]Start Up App Process");
    BaseChannel& sdk = Channel::Current();
    // The prefix marks debug channels: the language "en" is reported as "debug_en" there and as
    // "en" otherwise. The details are set before Init.
    CrashReportSDK::SetInfo((sdk.debug() ? "debug_" : "") + sdk.lang(), sdk.ver(), sdk.aid());
    CrashReportSDK::Init(AppProjectInfo_Frame::CrashReportAppIDForAndroid);
    // Develop mode goes straight to the assets; otherwise InitAssets waits as the callback of the
    // version update.
    if (AppConst::IsDevelopMode) return InitAssets();
    VersionUpdateMgr::Instance().StartUpProcess(Bind(this, &MainScene::InitAssets));
}

void MainScene::InitAssets() {
    LogUtil::Log("[MainScene]Init Assets");
    SetProgress(ProgressState::AssetsInit);
    ResMgr::Instance().InitAssets();
}

void MainScene::OnAssetsInitComplete() {
    SetProgress(ProgressState::PermanentAssetsInit);
    ResMgr::Instance().InitPermanentAssets();
}

void MainScene::OnPermanentAssetsInitComplete() {
    SetProgress(ProgressState::ConnectLogin);
    LoginCtrl::Instance().ConnectLogin();
}

void MainScene::OnLoginSucceed() {
    SetProgress(ProgressState::PreferencesInit);
    PreferencesMgr::Instance().InitPreferences();
    ChannelMgr& channel = ChannelMgr::Instance();
    // Timing stops at the login, so the parsing of the configuration and the preload are not part
    // of the measured loading time.
    channel.EndStatisticTimeEvent(StatisticConst::loading_time, kLongestLoadingMilliseconds, true);
    if (IsNewInstall())
        channel.EndStatisticTimeEvent(StatisticConst::new_user_loading_time, kLongestLoadingMilliseconds, true);
}

void MainScene::OnPreferencesInited() {
    SetProgress(ProgressState::ConfigInit);
    ConfigMgr::Instance().ParseAllConfig();
}

// OnPreLoadComplete is passed along as a callback, which is why OnEnter has no subscription for
// it.
void MainScene::OnConfigInitComplete() {
    SetProgress(ProgressState::PreloadStart);
    LoadPipelineMgr::Instance().PreLoad(PreLoadId(), Loader(), preLoadAssetDict, {},
                                        Bind(this, &MainScene::OnPreLoadComplete));
}

// A bar at 100 does not start the game by itself; that waits for UI_LoadingUIProgressComplete,
// handled in OnLoadingComplete.
void MainScene::OnPreLoadComplete() {
    SetProgress(ProgressState::ShowScene);
    App::SetLoadingUIProgressComplete();
}

void MainScene::OnLoadingComplete() {
    // The half second is longer than the 0.3 seconds in which the loading screen glides its bar,
    // so the player gets to see it full.
    TimerUtil::GlobalSimpleTimer().AddTimer(kFullBarSeconds, Bind(this, &MainScene::StartGame));
}

void MainScene::StartGame() {
    AudioMgr::Instance().InitDefaultButtonSound("ui_ButtonDefault");
    AudioMgr::Instance().PlayBGM("bgm_MainScene");
    // The start messages go out before the loading screen is hidden, so what they trigger can
    // begin behind it.
    ShowScene();
    HideLoadingUI();
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::init_main_page);
    if (IsNewInstall()) ChannelMgr::Instance().SendStatisticEvent(StatisticConst::new_user_init_main_page);
}

// The order matters to listeners: Game_StartBefore is sent before this method sets IsGameStart,
// and Game_Start after it, so a handler of the second can rely on the flag.
void MainScene::ShowScene() {
    LogUtil::Log("[MainScene]ShowScene");
    InfoCtrl::Instance().SendFirebaseTokenToServer();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Game_StartBefore);
    AppGlobal::IsGameStart = true;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Game_Start);
}

}  // namespace tarvok
