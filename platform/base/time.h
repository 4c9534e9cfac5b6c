// The clocks. Nothing else in the program reads the machine's time, so a test or the driver can set them all.
#pragma once

#include <cstdint>

namespace platform {

// Frame time, in seconds. Main thread only.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    // Game time never jumps further than this in one frame, however long the frame took.
    static constexpr float kMaxDelta = 1.f / 3;

    // Game time at the start of this frame, and how far it moved since the last. Both follow the time scale.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow();
    static float Delta();

    // The same without time scale and cap.
    static double UnscaledNow();
    static float UnscaledDelta();
    // Real time since the start. It moves frame by frame, so that a stepped run is repeatable.
    static float RealtimeSinceStartup() { return static_cast<float>(UnscaledNow()); }

    static int64_t FrameCount();
    static float Scale();
    static void SetScale(float scale);

    // For the engine: begins a frame that comes `seconds` after the last.
    static void Advance(double seconds);
};

// The date and time of day. Any thread.
class WallClock {
public:
    static int64_t UnixMilliseconds();
    static int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }
    // What the device's time zone adds to UTC at that moment.
    static int UtcOffsetSeconds(int64_t unixSeconds);

    // Leaves the machine's clock: from now on this one moves only with the frames and by `Shift`.
    static void SetStepped(int64_t unixSeconds);
    static void Shift(int64_t seconds);
    static void SetUtcOffsetSeconds(int seconds);
};

// Time that only goes forward, whatever the date does: for how long ago something happened. Any thread.
class SteadyClock {
public:
    static int64_t Milliseconds();
    // Moves it on, for tests.
    static void Shift(int64_t seconds);
};

}  // namespace platform
