/*
 * Keeps three clocks: frame time, the wall clock and a steady clock. Advance moves frame time once
 * a frame, and carries the wall clock along when that is stepped. Frame time is plain data for one
 * thread, while the settings of the other two are atomics that other threads may read.
 */
#include "platform/base/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace platform {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;
// Marks that no offset was set, which leaves 0 free to mean UTC itself.
constexpr int kDeviceTimeZone = std::numeric_limits<int>::min();

constinit struct {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t count = 0;
} frame;

constinit struct {
    std::atomic<bool> isStepped = false;
    // The whole time while stepped; otherwise what is added to the machine's.
    std::atomic<int64_t> microseconds = 0;
    std::atomic<int> utcOffset = kDeviceTimeZone;
} wall;

constinit std::atomic<int64_t> steadyShift = 0;  // In milliseconds.

}  // namespace

double Time::PreciseNow() { return frame.now; }
float Time::Delta() { return frame.delta; }
double Time::UnscaledNow() { return frame.unscaledNow; }
float Time::UnscaledDelta() { return frame.unscaledDelta; }
int64_t Time::FrameCount() { return frame.count; }
float Time::Scale() { return frame.scale; }
// A negative scale counts as zero: game time stands still while the unscaled time goes on.
void Time::SetScale(float scale) { frame.scale = std::max(scale, 0.f); }

void Time::Advance(double seconds) {
    // The cap comes before the scale: a frame of one second at scale 0.5 moves the game by a sixth
    // of a second, not half.
    const double gameSeconds = std::min<double>(seconds, kMaxDelta) * frame.scale;
    frame.now += gameSeconds;
    frame.delta = static_cast<float>(gameSeconds);
    frame.unscaledNow += seconds;
    frame.unscaledDelta = static_cast<float>(seconds);
    ++frame.count;
    // An unstepped clock already moves with the machine and would count the frame twice.
    // Microseconds keep the rounding small: a sixtieth of a second adds 16667.
    if (wall.isStepped) wall.microseconds += std::llround(seconds * kMicrosecondsPerSecond);
}

int64_t WallClock::UnixMilliseconds() {
    using namespace std::chrono;
    const int64_t machine =
        wall.isStepped ? 0 : duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return (machine + wall.microseconds) / 1000;
}

int WallClock::UtcOffsetSeconds(int64_t unixSeconds) {
    // Read once into a local, so that the value compared is the value returned even if another
    // thread sets it in between.
    if (const int offset = wall.utcOffset; offset != kDeviceTimeZone) return offset;
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // The variant that fills the caller's own struct, since other threads may ask too. A moment it
    // cannot convert counts as UTC.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void WallClock::SetStepped(int64_t unixSeconds) {
    // Replaces whatever Shift had added before; later shifts add to this time.
    wall.microseconds = unixSeconds * kMicrosecondsPerSecond;
    wall.isStepped = true;
}

void WallClock::Shift(int64_t seconds) { wall.microseconds += seconds * kMicrosecondsPerSecond; }
void WallClock::SetUtcOffsetSeconds(int seconds) { wall.utcOffset = seconds; }

int64_t SteadyClock::Milliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + steadyShift;
}

void SteadyClock::Shift(int64_t seconds) { steadyShift += seconds * 1000; }

}  // namespace platform
