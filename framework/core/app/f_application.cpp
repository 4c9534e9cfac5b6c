/*
 * Carries the application object through start, restart and quit, and turns key, focus and pause
 * events into messages. A restart runs as a routine across two frame ends: clear the scene,
 * dispose modules and managers, enable again. The quit uses the same disposal, but at once.
 * Subclasses hook in through the virtual methods, which the restart calls as well.
 */
#include "framework/core/app/f_application.h"

#include <algorithm>
#include <array>

#include "framework/core/app/keep_alive_util.h"
#include "framework/core/app/platform_os.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/flow/yield_const.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/messages/main_thread_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/singleton/global_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace banyox {
namespace {

// Matched against the name of an object's topmost parent. A root missing from this list is
// destroyed by a restart, so Enable or later code has to make it again.
constexpr std::array kSparedRoots{AppObjConst::LauncherGoName, AppObjConst::EngineEventSystemGoName,
                                  AppObjConst::ApplicationGoName, AppObjConst::EngineSingletonGoName,
                                  AppObjConst::TweenRootGoName};
// If the two names drifted apart, a restart would destroy the tween library's root; this stops the
// build instead.
static_assert(std::string_view(AppObjConst::TweenRootGoName) == platform::Tweens::kRootName);

}  // namespace

void FApplication::Init() {
    LogUtil::Log("[Application]Init");
    // Counts as focused from the start, before any focus event has come.
    isAppFocus_ = true;
    KeepAliveUtil::SetKeepAlive(*this);
}

void FApplication::Enable() {
    LogUtil::Log("[Application]Enable");
    CreateEnvironment();
    PlatformOS::Init();
}

void FApplication::CreateEnvironment() {
    AppObjConst::ApplicationGo = Owner();
    // Runs again after each restart, by which time RunRestart has destroyed the former object.
    AppObjConst::EngineSingletonGo = SceneObject::Create(AppObjConst::EngineSingletonGoName);
    KeepAliveUtil::SetKeepAlive(*AppObjConst::EngineSingletonGo);
}

void FApplication::Restart() {
    // A second restart on top of the first would enable everything twice.
    if (restart_ && restart_->IsRunning()) return;
    LogUtil::Log("[Application]Restart");
    // Raised before the routine starts, so IsRestart is already true during the disposal and in
    // the Enable that follows.
    ++restartCount_;
    restart_ = StartRoutine(RunRestart());
}

Routine FApplication::RunRestart() {
    // Tweens go before the objects, so none is left to move something that has been destroyed.
    platform::Tweens::KillAll();
    ClearAllObjects();
    // Modules and managers are disposed only after this wait, so code still running in this frame
    // finds them in place.
    co_await YieldConst::WaitForFrameEnd;

    CloseApp();
    // ClearAllObjects spared this root so that it would last through CloseApp.
    AppObjConst::EngineSingletonGo->Destroy();
    co_await YieldConst::WaitForFrameEnd;

    // A virtual call, so a subclass's Enable runs too; Init is not repeated.
    Enable();
}

void FApplication::Quit() { platform::Engine::RequestQuit(); }

// Modules go first because they may still use the managers while closing; the manager registry
// itself goes last.
void FApplication::CloseApp() {
    ModuleMgr::Instance().DisposeAllModule();
    GlobalMgr::Instance().DisposeAllMgr();
    GlobalMgr::Instance().Dispose();
}

void FApplication::ClearAllObjects() {
    for (const Owned<SceneObject>& root : platform::Scene::Current().Roots()) {
        // Inactive roots are left standing, whatever their name.
        if (root->IsActiveInHierarchy() && IsCanDestroyObj(*root)) root->Destroy();
    }
}

bool FApplication::IsCanDestroyObj(SceneObject& object) {
    // Looks at the root's name and not the object's own, so a child of "[Launcher]" is spared with
    // it.
    return std::ranges::count(kSparedRoots, object.Root().Name()) == 0;
}

void FApplication::OnClickKeyCodeHome() {
    AppDispatcher::Instance().Dispatch(AppMsg::KeyCode_Home);
    LogUtil::Log("[Application]OnClickAppHome");
}

void FApplication::OnClickKeyCodeEscape() {
    AppDispatcher::Instance().Dispatch(AppMsg::KeyCode_Escape);
    LogUtil::Log("[Application]OnClickAppEscape");
}

void FApplication::OnUpdate() {
    // On other platforms neither key is passed on.
    if (platform::Device::Platform() != platform::RuntimePlatform::Android) return;
    if (platform::Input::WentDown(platform::Key::Home)) OnClickKeyCodeHome();
    if (platform::Input::WentDown(platform::Key::Escape)) OnClickKeyCodeEscape();
}

// Leaving is announced at once, since no frame may follow; coming back waits for a frame.
void FApplication::OnApplicationFocus(bool hasFocus) {
    LogUtil::LogFormat("[Application]OnAppFocus: {0}", hasFocus);
    isAppFocus_ = hasFocus;
    if (hasFocus) return MainThreadDispatcher::Instance().Dispatch(MainThreadMsg::App_Focus_True, true);
    // Recorded before the dispatch, so a receiver of the message reads the new time. Regaining the
    // focus leaves it as it is, which lets the time away be worked out.
    lastFocusFlaseTime_ = DateTimeMgr::Instance().GetServerCurrTimestamp();
    AppDispatcher::Instance().Dispatch(AppMsg::App_Focus_False, false);
}

void FApplication::OnApplicationPause(bool isPaused) {
    LogUtil::LogFormat("[Application]OnAppPause: {0}", isPaused);
    isAppPause_ = isPaused;
    // The mirror image of focus: here true means leaving and is sent at once, while false waits
    // for the main thread's dispatcher.
    if (isPaused) return AppDispatcher::Instance().Dispatch(AppMsg::App_Pause_True, true);
    MainThreadDispatcher::Instance().Dispatch(MainThreadMsg::App_Pause_False, false);
}

void FApplication::OnApplicationQuit() {
    LogUtil::Log("[Application]OnAppQuit");
    // Set before the message and the disposal, so code run by either can see that this is a quit.
    // The message precedes CloseApp so that modules can still react to it.
    isAppQuit_ = true;
    AppDispatcher::Instance().Dispatch(AppMsg::App_Quit);
    CloseApp();
}

}  // namespace banyox
