/*
 * Starts the whole game on a screen of 1080 by 1920 and checks the screen size and frame rate it
 * settles on, first with nothing stored, then with both display preferences stored as off.
 */
#include "framework/core/app/app_const.h"
#include "framework/foundation/storage/prefs_util.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "tests/support/journey.h"

namespace tarvok {
namespace {

using platform::Screen;

using DisplayModes = test::Journey;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

TEST_F(DisplayModes, ByDefaultTheScreenKeepsItsSizeAndTheGameRunsAtSixtyFrames) {
    options.launch.width = kWidth;
    options.launch.height = kHeight;
    Start();
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
    EXPECT_EQ(platform::Application::Settings().targetFrameRate, AppConst::HighFrameRate);
    EXPECT_FLOAT_EQ(AppConst::FrameRateTimestep, 1.f / AppConst::HighFrameRate);
}

TEST_F(DisplayModes, StoredOffTheyShrinkTheScreenAndRunAtThirtyFrames) {
    options.launch.width = kWidth;
    options.launch.height = kHeight;
    EarlierRun([&] {
        Start();
        PrefsUtil::WriteBool("Application_isHDMode", false);
        PrefsUtil::WriteBool("Application_isHFRMode", false);
    });
    // The preferences must already be stored when this second start reads them, so an earlier run
    // writes them. Each side shrinks to 85 per cent: 1080 gives 918 and 1920 gives 1632.
    Start();
    EXPECT_EQ(Screen::Width(), 918);
    EXPECT_EQ(Screen::Height(), 1632);
    EXPECT_EQ(platform::Application::Settings().targetFrameRate, AppConst::FrameRate);
    EXPECT_FLOAT_EQ(AppConst::FrameRateTimestep, 1.f / AppConst::FrameRate);
}

}  // namespace
}  // namespace tarvok
