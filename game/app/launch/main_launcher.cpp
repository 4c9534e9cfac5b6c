#include "game/app/launch/main_launcher.h"

#include "framework/core/app/app_obj_const.h"
#include "framework/core/launch/engine_launcher.h"
#include "game/app/launch/app_main.h"
#include "platform/device/screen.h"
#include "platform/scene/scene_object.h"

namespace tarvok {

void MainLauncher::Main() {
    ScreenOrientationSetting();
    EngineLauncher::SetEnterAppMainFunc(Bind(&InvokeAppMain));
    SceneObject::Create(AppObjConst::LauncherGoName).AddComponent<EngineLauncher>();
}

void MainLauncher::ScreenOrientationSetting() {
    platform::ScreenSettings& screen = platform::Screen::Settings();
    screen.orientation = platform::ScreenOrientation::Portrait;
    screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = false;
}

void MainLauncher::InvokeAppMain() { AppMain::Main(); }

}  // namespace tarvok
