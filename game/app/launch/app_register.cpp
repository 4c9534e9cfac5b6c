/*
 * Fills the framework's registries in two passes. The first lists the managers and then gives them
 * their content: scenes, tables, message types, modules and UI packages. The second adds the
 * assets and bundles to be kept, the font and the logging exceptions. Nearly everything goes
 * through a manager's `Instance()`, and the order of several steps is itself behaviour.
 */
#include "game/app/launch/app_register.h"

#include "framework/core/app/game_mgr.h"
#include "framework/core/dispatch/dispatcher_mgr.h"
#include "framework/core/flow/step_routine_mgr.h"
#include "framework/core/flow/tick_update_mgr.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/scene/scene_mgr.h"
#include "framework/core/scene/scene_switch_mgr.h"
#include "framework/core/scene/world_space_mgr.h"
#include "framework/core/singleton/global_mgr.h"
#include "framework/core/timer/timer_mgr.h"
#include "framework/core/ui/ui_mgr.h"
#include "framework/foundation/config/config_mgr.h"
#include "framework/foundation/diagnostics/assist_debug_mgr.h"
#include "framework/foundation/diagnostics/log_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/http/http_mgr.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "framework/resources/bundles/asset_bundle_mgr.h"
#include "framework/resources/camera/camera_mgr.h"
#include "framework/resources/loaders/load_pipeline_mgr.h"
#include "framework/resources/media/audio_mgr.h"
#include "framework/resources/media/graphics_mgr.h"
#include "framework/resources/media/screenshot_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/resources/update/version_mgr.h"
#include "framework/resources/update/version_update_mgr.h"
#include "game/app/launch/module_mgr_register.h"
#include "game/app/scenes/loading_scenes.h"
#include "game/app/scenes/main_scene.h"
#include "game/config/config_mgr_register.h"
#include "game/protocol/ws_net_mgr_register.h"
#include "game/protocol/ws_net_msg.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/ui_bindings/all_binders.h"

namespace tarvok {
namespace {

// The order of start-up and of disposal.
void RegisterManager() {
    // A new manager belongs after those it needs at start-up, not simply at the end of the list.
    GlobalMgr::Instance()
        .AddMgrs<AssistDebugMgr, AssetBundleMgr, CameraMgr, ConfigMgr, DateTimeMgr, DispatcherMgr, GameMgr, GraphicsMgr,
                 LoadPipelineMgr, LogMgr, ModuleMgr, ResMgr, SceneMgr, VersionMgr, WSNetMgr, AudioMgr, StepRoutineMgr,
                 HttpMgr, SceneSwitchMgr, ScreenshotMgr, TickUpdateMgr, TimerMgr, UIMgr, VersionUpdateMgr,
                 WorldSpaceMgr, ChannelMgr, PreferencesMgr>();
}

namespace SceneMgrRegister {

// Creates one instance of each scene and hands it to the scene manager.
void AutoRegisterScene() {
    SceneMgr::Instance().AddScene(Create<GamePlayScene>());
    SceneMgr::Instance().AddScene(Create<LobbyScene>());
    SceneMgr::Instance().AddScene(Create<MainScene>());
}

}  // namespace SceneMgrRegister

namespace UIMgrRegister {

void AutoRegisterBinder() { UI::BindAllPackages(); }

void AutoRegisterCommonPackage() {
    // `CommonLoadMgr` looks pictures up in the first two packages by these same names, so a rename
    // has to be made in both places.
    for (const char* name : {"A000_common", "A001_commonModule", "A002_bigBackground"})
        UIMgr::Instance().RegisterCommonPackage(name);
}

}  // namespace UIMgrRegister

// Models come before controllers, and those before the window controllers. Controllers fetch
// models (`InfoCtrl` does so in `OnInit`), and since listeners are called in order of creation, a
// controller hears a shared event before a window does.
void AutoRegister() {
    SceneMgrRegister::AutoRegisterScene();
    ConfigMgrRegister::AutoRegisterConfig();
    WSNetMgrRegister::AutoRegisterProtoType();
    ModuleMgrRegister::AutoRegisterModel();
    ModuleMgrRegister::AutoRegisterCtrl();
    ModuleMgrRegister::AutoRegisterUICtrl();
    UIMgrRegister::AutoRegisterBinder();
    UIMgrRegister::AutoRegisterCommonPackage();
}

void RegisterPermanentAssets() {
    AssetTable shaders;
    for (const char* name : {"UI/BitmapFont", "UI/Image", "UI/Text", "UI/Blur", "Armature/Grab", "Armature/UIGrab"}) {
        // The keys are resource paths: "UI/Image" becomes "Shader/UI/Image".
        shaders[Format("Shader/{0}", name)] = UAssetType::Shader;
    }
    // The table is built completely and moved in with one call, so a further permanent asset
    // belongs in the table above.
    ResMgr::Instance().SetPermanentAssets(std::move(shaders));
}

void RegisterStaticAssetBundle() {
    for (const char* name : {"atlas/common.bytes", "shared/staticshared.bytes", "shared/skeletonlibshared.bytes"}) {
        AssetBundleMgr::Instance().AddStaticAssetBundle(name);
    }
}

// The heartbeat is left out in both directions, request and answer, because its steady repetition
// would bury the other messages.
void RegisterProtoLogIgnore() {
    WSNetMgr::Instance().RegisterC2SProtoLogIgnore(WSNetMsg::C2S_heartbeat);
    WSNetMgr::Instance().RegisterS2CProtoLogIgnore(WSNetMsg::S2C_heartbeat);
}

}  // namespace

void AppBaseRegister::Register() {
    // The manager list comes first; the registrations after it supply those managers with content.
    RegisterManager();
    AutoRegister();
}

void AppRegister::Register() {
    RegisterPermanentAssets();
    RegisterStaticAssetBundle();
    UIMgr::Instance().RegisterFont("Univia Pro");
    RegisterProtoLogIgnore();
}

}  // namespace tarvok
