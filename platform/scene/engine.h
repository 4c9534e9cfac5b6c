// The frame loop and the application's life cycle. The window's loop, the driver and the tests all run frames through
// `Engine::Step`, so they see the same order.
#pragma once

#include <functional>

#include "platform/base/callback.h"

namespace platform {

// One frame, in order. The marked phases belong to the scene; the rest are for services to join.
enum class FramePhase {
    Begin,          // Posted work has run. Window, network and loading events.
    FixedUpdate,    // (scene) Per fixed step, of which a frame has none or several: the fixed hooks,
    Physics,        // the physics step with its triggers,
    FixedRoutines,  // (scene) and the routines that wait for a fixed step.
    Input,          // Touches and keys reach the UI, then the world.
    Update,         // (scene) The frame hooks.
    Routines,       // (scene) Routines that wait for a frame, a time or an operation.
    Tweens,
    Animation,   // Animators, UI transitions and scrolling, particles, sound.
    LateUpdate,  // (scene) The late hooks.
    Draw,
    EndOfFrame,  // (scene) Routines that wait for the end of the frame.
    Cleanup,     // What was destroyed has had its hooks; retired objects are freed after this.
};

class Engine {
public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 60;

    // Runs one frame that comes `seconds` after the last. An exception in a hook, a routine or a phase's listener is
    // logged and the frame goes on.
    static void Step(double seconds = kDefaultFrameSeconds);

    // Calls the listener in that phase of every frame, in the order of joining, for as long as its owner lives.
    static void Join(FramePhase phase, Action listener);
    static void Leave(FramePhase phase, const Action& listener);

    // Runs `work` on the main thread at the start of the next frame. Any thread.
    static void Post(std::function<void()> work);

    // Tell every active component, when the state changes, and then the leaving listeners when it pauses or loses
    // the focus.
    static void SetFocused(bool isFocused);
    static void SetPaused(bool isPaused);
    // Calls the listener, for as long as its owner lives, each time the application pauses or loses the focus. Frames
    // may stop then, and the system may end the process without warning: what must not be lost is written out here.
    static void AddLeavingListener(Action listener);
    static bool IsFocused();
    static bool IsPaused();

    // Asks whoever runs the frames to stop and call `Shutdown`.
    static void RequestQuit();
    static bool IsQuitRequested();

    // Announces the quit to the components, oldest first, destroys the scene, then frees the services, newest first.
    static void Shutdown();
    static bool IsShuttingDown();

    // Use `Service<T>()`.
    static void AdoptService(Owned<Object> service);
};

// The engine's one `T`, created on first use and freed at shut-down. Its constructor joins the phases it works in, and
// its destructor finishes what must not be lost. Main thread only.
template <std::derived_from<Object> T>
T& Service() {
    static constinit Handle<T> instance;
    if (!instance) {
        Owned<T> service = Create<T>();
        instance = service.get();
        Engine::AdoptService(std::move(service));
    }
    return *instance;
}

}  // namespace platform
