// The "[PlatformOS]" object, which stands for the operating system that the application runs on.
#pragma once

#include "platform/base/prelude.h"
#include "platform/scene/scene_object.h"

namespace banyox {

enum class PlatformOSType { None = 0, Window = 1, Android = 2, iOS = 3 };

class BasePlatformOS : public Component {};
class AndroidPlatformOS final : public BasePlatformOS {};
class iOSPlatformOS final : public BasePlatformOS {};
class WindowPlatformOS final : public BasePlatformOS {};

struct PlatformOS {
    static inline PlatformOSType CurrType = PlatformOSType::None;
    static inline constinit Handle<BasePlatformOS> Current;
    static inline constinit Handle<SceneObject> PlatformOSRoot;

    static void Init();
    static void Dispose() { Current = nullptr; }
    static int GetPlatformOSId() { return static_cast<int>(CurrType); }
};

}  // namespace banyox
