/*
 * Makes a "[PlatformOS]" root that outlives scene loads and points the shared handles at it, anew
 * at each Enable.
 */
#include "framework/core/app/platform_os.h"

#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/keep_alive_util.h"

namespace banyox {

void PlatformOS::Init() {
    SceneObject& root = SceneObject::Create(AppObjConst::PlatformOS);
    KeepAliveUtil::SetKeepAlive(root);
    AppObjConst::PlatformOSGo = PlatformOSRoot = root;
    // Fixed to Android, whatever system the program runs on.
    CurrType = PlatformOSType::Android;
    Current = root.AddComponent<AndroidPlatformOS>();
}

}  // namespace banyox
