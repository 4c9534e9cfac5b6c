#include "game/app/launch/main_launcher.h"

#include "framework/core/app/app_obj_const.h"
#include "framework/core/launch/engine_launcher.h"
#include "game/app/launch/app_main.h"
#include "platform/assets/resources.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene_object.h"

namespace tarvok {

void MainLauncher::Main() {
    ScreenOrientationSetting();
    ReadySharedPictures();
    EngineLauncher::SetEnterAppMainFunc(Bind(&InvokeAppMain));
    SceneObject::Create(AppObjConst::LauncherGoName).AddComponent<EngineLauncher>();
}

void MainLauncher::ScreenOrientationSetting() {
    platform::ScreenSettings& screen = platform::Screen::Settings();
    screen.orientation = platform::ScreenOrientation::Portrait;
    screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = false;
}

// The atlases and the pages' backgrounds are shared by many screens, each of which may open at any time: they decode
// while the game starts, and stay on the device.
void MainLauncher::ReadySharedPictures() {
    constexpr std::string_view kSharedFolders[] = {"atlases/", "pictures/UI/"};
    if (platform::Graphics::IsDrawing()) platform::Resources::Catalog().ReadyPictures(kSharedFolders);
}

void MainLauncher::InvokeAppMain() { AppMain::Main(); }

}  // namespace tarvok
