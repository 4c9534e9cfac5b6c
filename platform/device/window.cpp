#include "platform/device/window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/device/application.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kIdleWaitSeconds = 0.25;

Clock::duration FramePeriod() {
    const int rate = Application::Settings().targetFrameRate;
    return std::chrono::duration_cast<Clock::duration>(Seconds(rate > 0 ? 1.0 / rate : Engine::kDefaultFrameSeconds));
}

bool IsSuspended() { return Engine::IsPaused() || (!Engine::IsFocused() && !Application::Settings().runInBackground); }

}  // namespace

void RunFrames(Window& window) {
    // Frames are timed by when they were due, not by when the thread woke, so motion has no jitter.
    Clock::time_point due = Clock::now();
    Clock::time_point previous = due - FramePeriod();
    for (window.PollEvents(); !Engine::IsQuitRequested(); window.PollEvents()) {
        if (IsSuspended()) {
            window.WaitForEvent(kIdleWaitSeconds);
            due = Clock::now();
            continue;
        }
        Engine::Step(Seconds(due - previous).count());
        previous = due;
        // After a slow frame, carry on from now instead of hurrying to catch up.
        due = std::max(due + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace platform
