// Every test starts with an empty data folder of its own, a stepped clock in UTC and seeded random numbers.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "tests/support/support.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);

    const test::TempFolder data;
    platform::Folders::SetData(data.Path());
    platform::WallClock::SetStepped(test::kStartTime);
    platform::WallClock::SetUtcOffsetSeconds(0);
    platform::Random::Seed(1);

    const int status = RUN_ALL_TESTS();
    platform::Engine::Shutdown();
    return status;
}
