#include "framework/core/launch/engine_launcher.h"

#include "framework/core/app/device_const.h"
#include "framework/core/app/keep_alive_util.h"
#include "framework/core/launch/app_info.h"
#include "framework/core/launch/engine_event_system.h"
#include "framework/core/launch/launcher_const.h"
#include "framework/core/log/log_util.h"
#include "framework/foundation/diagnostics/log_viewer.h"
#include "framework/resources/components/scene_components.h"
#include "platform/base/immortal.h"
#include "platform/base/time.h"

namespace banyox {
namespace {

struct MainEntry {
    Action enterAppMainFunc;
};

Action& EnterAppMainFunc() { return platform::Immortal<MainEntry>().enterAppMainFunc; }

}  // namespace

void EngineLauncher::SetEnterAppMainFunc(Action action) { EnterAppMainFunc() = std::move(action); }

void EngineLauncher::OnCreate() {
    DeviceConst::EngineMainThread();
    InitLog();
    LogUtil::LogFormat("[EngineLauncher]Launch Time:{0}", platform::Time::RealtimeSinceStartup());
    SingletonComponentSimple::OnCreate();
    KeepAliveUtil::SetKeepAlive(*this);
    RegisterSceneComponents();
    PreApp::InitEngineEventSystem();
    StartLauncherProcess();
}

void EngineLauncher::InitLog() {
    LogUtil::EnableLog(LauncherConst::IsEnabledDebugLog);
    if (!LauncherConst::IsShowLogViewer) return;
    SceneObject& viewer = SceneObject::Create("LogViewer", &Owner());
    viewer.SetActive(LauncherConst::IsEnabledDebugLog);
    LogViewer = viewer.AddComponent<banyox::LogViewer>();
    LogUtil::Log("[EngineLauncher]Init LogViewer");
}

void EngineLauncher::StartLauncherProcess() {
    AppInfoParser::Init();
    LogUtil::LogFormat("[EngineLauncher]ParseAppInfo Time:{0}", platform::Time::RealtimeSinceStartup());
    EnterAppMainFunc()();
}

}  // namespace banyox
