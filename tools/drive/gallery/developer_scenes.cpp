/*
 * Pictures of the developer's tools: the console with its tabs, and the log viewer. The console's
 * switches are set before the launch, as `Studio` asks.
 */
#include "framework/core/app/app_const.h"
#include "framework/core/launch/engine_launcher.h"
#include "framework/foundation/diagnostics/log_viewer.h"
#include "platform/base/log.h"
#include "tools/drive/gallery/gallery.h"

namespace drive {
namespace {

using banyox::AppConst;

void Console(Studio& studio) {
    AppConst::IsEnableAssistAppConsole = AppConst::IsEnableGUI = AppConst::IsEnableAssistAppProfiler = true;
    Driver& game = studio.Start();
    platform::Log::Warning("[ResMgr]A line worth a look");
    studio.Shot("closed", 1.5);
    // These taps go to bare screen pixels, not to named widgets, so if the console's layout moves,
    // the points must be changed by hand.
    game.TapAt({30, 34});
    game.Run(0.2);
    game.TapAt({18, 102});
    studio.Shot("log");
    game.TapAt({130, 38});
    studio.Shot("memory");
    game.TapAt({190, 38});
    studio.Shot("system");
}

void Viewer(Studio& studio) {
    studio.Start();
    banyox::EngineLauncher::LogViewer->Open();
    studio.Shot();
}

}  // namespace

GalleryScenes DeveloperScenes() { return {{"developer-console", Console}, {"developer-log-viewer", Viewer}}; }

}  // namespace drive
