/*
 * Calls the vibration helpers with the switch on and then off, and reads from the log what would
 * have been played.
 */
#include <gmock/gmock.h>

#include "framework/foundation/storage/prefs_util.h"
#include "framework/resources/media/vibration_helper.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

TEST(Vibration, ReportsWhatItWouldPlayOnlyWhileItsStoredSwitchIsOn) {
    const auto vibrate = [] {
        // A new capture for each run, so the second list cannot contain lines from the first.
        const test::LogCapture log;
        VibrationHelper::HapticLv0();
        VibrationHelper::HapticLv7();
        VibrationHelper::EngineVibrate();
        VibrationHelper::PlatformVibrate(0, 100);
        return log.Lines();
    };
    EXPECT_THAT(vibrate(), testing::ElementsAre("[Haptics]Would play: heavy impact", "[Haptics]Would play: buzz"));
    VibrationHelper::SetIsOpenVibration(false);
    EXPECT_THAT(vibrate(), testing::IsEmpty());
    // Off is stored as 2, not 0.
    EXPECT_EQ(PrefsUtil::ReadInt("Common_isOpenVibration"), 2);
}

}  // namespace
}  // namespace banyox
