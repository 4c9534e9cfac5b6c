// The names of the framework's root scene objects, and the objects themselves once their creators have made them.
#pragma once

#include "platform/base/prelude.h"
#include "platform/scene/scene_object.h"

namespace banyox {

// Creators take a root's name from here, and FApplication compares the same names to decide which
// roots a restart spares, so renaming one affects both. The handles start empty and may be read
// only after their creator has run.
struct AppObjConst {
    static constexpr const char* LauncherGoName = "[Launcher]";
    static constexpr const char* EngineEventSystemGoName = "[EngineEventSystem]";
    // Must equal the tween library's own root name; a static_assert in f_application.cpp holds the
    // two together.
    static constexpr const char* TweenRootGoName = "[Tweens]";
    static constexpr const char* ApplicationGoName = "[Application]";
    static constexpr const char* PlatformOS = "[PlatformOS]";
    static constexpr const char* Channel = "[Channel]";
    static constexpr const char* EngineSingletonGoName = "[EngineSingleton]";
    static constexpr const char* ManagerGoName = "[Manager]";
    static constexpr const char* DispatcherGoName = "[Dispatcher]";
    static constexpr const char* LoaderGoName = "[Loader]";
    static constexpr const char* WorldSpaceGoName = "[WorldSpace]";
    static constexpr const char* CameraGoName = "[Camera]";
    static constexpr const char* UIGoName = "[UI]";
    static constexpr const char* GamePlayGoName = "[GamePlay]";

    // Each Enable sets this to the application's owner, the same object across restarts.
    static inline constinit Handle<SceneObject> ApplicationGo;
    // This root is not among the spared ones, so a restart destroys it and Enable fills the handle
    // again.
    static inline constinit Handle<SceneObject> PlatformOSGo;
    static inline constinit Handle<SceneObject> ChannelGo;
    // Spared while the scene is cleared, then destroyed by the restart itself and replaced in
    // Enable.
    static inline constinit Handle<SceneObject> EngineSingletonGo;
    static inline constinit Handle<SceneObject> ManagerGo;
    static inline constinit Handle<SceneObject> DispatcherGo;
    static inline constinit Handle<SceneObject> LoaderGo;
    static inline constinit Handle<SceneObject> WorldSpaceGo;
    static inline constinit Handle<SceneObject> CameraGo;
    static inline constinit Handle<SceneObject> UIGo;
    static inline constinit Handle<SceneObject> GamePlayGo;
};

}  // namespace banyox
