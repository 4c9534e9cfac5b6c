/*
 * Brings the game up in a fixed order and switches its display modes while it runs. Enabling loads
 * the constants, applies the engine settings taken from them, lays the stored display modes over
 * those, then registers and starts the managers before GameMgr takes over. Each mode lives in a
 * field and in the preferences, and its storing setter writes both before applying it. A frame
 * rate is set at once, while a resolution change runs as a routine across frames.
 */
#include "game/app/launch/project_application.h"
#include "framework/resources/bundles/ab_pak.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/log/log_util.h"
#include "framework/core/singleton/global_mgr.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/resources/camera/screen_const.h"
#include "game/app/common/color_const.h"
#include "game/app/launch/app_register.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/tween/delayed_call_scheduler.h"
#include "platform/tween/tween.h"

namespace tarvok {
namespace {

using platform::Application;

// The preferences keep these names between runs, so changing a key loses what a device has stored
// under it.
constexpr char kNewInstallKey[] = "isNewInstall";
constexpr char kHDModeKey[] = "Application_isHDMode";
constexpr char kHFRModeKey[] = "Application_isHFRMode";

void SetFrameRate(int framesPerSecond) {
    Application::Settings().targetFrameRate = framesPerSecond;
    AppConst::UpdateFrameRate();
}

// The resolution change uses one list on both sides of a frame's wait, so empty handles are passed
// over.
void SwitchCameras(const std::vector<Handle<platform::Camera>>& cameras, bool isEnabled) {
    for (const auto& camera : cameras) {
        if (camera) camera->SetEnabled(isEnabled);
    }
}

}  // namespace

Handle<ProjectApplication> ProjectApplication::Instance() {
    if (IsAppQuit()) return nullptr;
    if (!m_instance) {
        AppObjConst::ApplicationGo = SceneObject::Create(AppObjConst::ApplicationGoName);
        m_instance = AppObjConst::ApplicationGo->AddComponent<ProjectApplication>();
    }
    return m_instance;
}

void ProjectApplication::Init() {
    FApplication::Init();
    // Only the key's presence counts, not its value: the first run finds none and writes it, so
    // the next run gets false.
    isNewInstall = !PrefsUtil::HasKey(kNewInstallKey);
    if (isNewInstall) PrefsUtil::WriteInt(kNewInstallKey, 1);
}

void ProjectApplication::Enable() {
    FApplication::Enable();
    Channel::Init();
    InitDefine();
    // Must come after InitDefine, whose constants it reads, and before InitSettingMode, whose
    // stored mode replaces the ordinary frame rate set here.
    InitAppSetting();
    InitSettingMode();
    InitPlugin();
    AppBaseRegister::Register();
    AppRegister::Register();
    GlobalMgr::Instance().StartUp();
    AppConst::AfterInit();
    NetConst::AfterInit();
    StartUpGameMain();
}

void ProjectApplication::InitDefine() {
    AppConst::Init();
    ABPakConst::Init();
    ColorConst::Init();
}

void ProjectApplication::InitAppSetting() {
    platform::Log::SetEnabled(AppConst::IsEnabledEngineDebugLog);
    Application::Settings().runInBackground = AppConst::IsRunInBG;
    platform::Screen::Settings().sleepTimeout = AppConst::SleepTimeoutMode;
    // Vertical sync would tie frames to the display's refresh; at 0 the pace is left to the target
    // frame rate set last.
    Application::Quality().verticalSyncCount = 0;
    Application::Quality().levelOfDetailBias = 1;
    Application::Quality().antiAliasing = AppConst::AntiAliasing;
    SetFrameRate(AppConst::FrameRate);
}

void ProjectApplication::InitSettingMode() {
    // With nothing stored, both modes are on. The value read goes into the field and is applied,
    // but is not written back.
    SetHighDefinitionMode(isHDMode = PrefsUtil::ReadBool(kHDModeKey, true));
    SetHighFrameRateMode(isHFRMode = PrefsUtil::ReadBool(kHFRModeKey, true));
}

void ProjectApplication::InitPlugin() {
    platform::Tweens::Init();
    platform::DelayedCallScheduler::Init();
}

void ProjectApplication::StartUpGameMain() const {
    LogUtil::Log("[Application]StartUpGameMain");
    IsRestart() ? GameMgr::Instance().EnterMain() : GameMgr::Instance().InitialMain();
}

void ProjectApplication::SetIsHDMode(bool isOn) {
    PrefsUtil::WriteBool(kHDModeKey, isHDMode = isOn);
    SetHighDefinitionMode(isOn);
}

void ProjectApplication::SetIsHFRMode(bool isOn) {
    PrefsUtil::WriteBool(kHFRModeKey, isHFRMode = isOn);
    SetHighFrameRateMode(isOn);
}

// From the size at start-up, so that switching back and forth does not compound.
void ProjectApplication::SetHighDefinitionMode(bool isOn) {
    // Both sides take the same factor, so the proportions stay: if HDViewScale were 0.5, switching
    // off would turn 1920 by 1080 into 960 by 540.
    const Vec2 size = ScreenConst::CurrResolution() * (isOn ? 1 : AppConst::HDViewScale);
    SetScreenResolution(size.x, size.y, true);
}

void ProjectApplication::SetHighFrameRateMode(bool isOn) {
    SetFrameRate(isOn ? AppConst::HighFrameRate : AppConst::FrameRate);
}

void ProjectApplication::SetScreenResolution(float width, float height, bool isFullScreen) {
    StartRoutine(OnSetScreenResolution(width, height, isFullScreen));
}

// The sizes come by value because the routine goes on after its caller has returned. The casts
// drop any fraction that the scaling left.
Routine ProjectApplication::OnSetScreenResolution(float width, float height, bool isFullScreen) {
    co_await platform::EndOfFrame{};
    const auto cameras = platform::Camera::All();
    SwitchCameras(cameras, false);
    platform::Screen::SetResolution(static_cast<int>(width), static_cast<int>(height), isFullScreen);
    co_await platform::EndOfFrame{};
    SwitchCameras(cameras, true);
}

}  // namespace tarvok
