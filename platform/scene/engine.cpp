/*
 * Drives each frame and the application's life cycle over one shared EngineState. Step moves the
 * clock, runs posted work, then walks the phases, each a list of listeners that Join fills and
 * RunEach calls through Guarded. Marked objects go after the last drawing phase, and retired ones
 * are freed at the very end. The posted list has a mutex and the quit flag is atomic; the rest of
 * the state has no guard against other threads.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/immortal.h"
#include "platform/base/time.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Counted from the last enumerator, so a phase added after Cleanup would index past the listeners
// array.
constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::Cleanup) + 1;

struct EngineState {
    std::array<std::vector<Action>, kPhaseCount> listeners;
    std::vector<Action> leavingListeners;
    std::vector<Owned<Object>> services;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    double fixedTime = 0;
    bool isFocused = true;
    bool isPaused = false;
    bool isShuttingDown = false;
    std::atomic<bool> isQuitRequested = false;
};

EngineState& State() { return Immortal<EngineState>(); }
std::vector<Action>& ListenersOf(FramePhase phase) { return State().listeners[static_cast<size_t>(phase)]; }

// Swaps the list out under the lock and lets Step run it unlocked, so work that posts again does
// not deadlock and its new work waits for the next frame.
std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(State().postedMutex);
    return std::exchange(State().posted, {});
}

// A listener may join while the others run.
void RunEach(std::vector<Action>& listeners, std::string_view where) {
    std::erase_if(listeners, [](const Action& listener) { return !listener.IsAlive(); });
    // Calls a copy, since a listener that joins may make the vector reallocate under the one
    // running.
    for (size_t i = 0; i < listeners.size(); ++i) Guarded(where, Action(listeners[i]));
}

void RunPhase(FramePhase phase) { RunEach(ListenersOf(phase), "a frame phase"); }

void RunFixedSteps() {
    // Catches up in whole steps and carries the rest over: with a step of 0.02, a clock at 0.05
    // and fixedTime at 0, it runs twice and stops at 0.04.
    for (double& time = State().fixedTime; time + Time::kFixedDelta <= Time::PreciseNow(); time += Time::kFixedDelta) {
        for (const FramePhase phase : {FramePhase::FixedUpdate, FramePhase::Physics, FramePhase::FixedRoutines})
            RunPhase(phase);
    }
}

}  // namespace

void Engine::Step(double seconds) {
    using enum FramePhase;
    Time::Advance(seconds);
    for (const auto& work : TakePosted()) Guarded("posted work", work);
    RunPhase(Begin);
    Scene::Current().StartComponents();
    RunFixedSteps();
    for (const FramePhase phase : {Input, Update, Routines, Tweens, Animation, LateUpdate, Draw, EndOfFrame})
        RunPhase(phase);
    Scene::Current().DestroyMarked();
    RunPhase(Cleanup);
    FreeRetiredObjects();
}

void Engine::Join(FramePhase phase, Action listener) { ListenersOf(phase).push_back(std::move(listener)); }
void Engine::Leave(FramePhase phase, const Action& listener) {
    // Overwrites the slot instead of erasing it, so leaving during a phase does not shift the
    // indexes RunEach is walking.
    std::ranges::replace(ListenersOf(phase), listener, Action());
}

void Engine::Post(std::function<void()> work) {
    const std::lock_guard lock(State().postedMutex);
    State().posted.push_back(std::move(work));
}

void Engine::SetFocused(bool isFocused) {
    if (std::exchange(State().isFocused, isFocused) == isFocused) return;
    Scene::Current().AnnounceFocus(isFocused);
    if (!isFocused) RunEach(State().leavingListeners, "leaving the foreground");
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(State().isPaused, isPaused) == isPaused) return;
    Scene::Current().AnnouncePause(isPaused);
    if (isPaused) RunEach(State().leavingListeners, "leaving the foreground");
}

void Engine::AddLeavingListener(Action listener) { State().leavingListeners.push_back(std::move(listener)); }

bool Engine::IsFocused() { return State().isFocused; }
bool Engine::IsPaused() { return State().isPaused; }
void Engine::RequestQuit() { State().isQuitRequested = true; }
bool Engine::IsQuitRequested() { return State().isQuitRequested; }
bool Engine::IsShuttingDown() { return State().isShuttingDown; }
void Engine::AdoptService(Owned<Object> service) { State().services.push_back(std::move(service)); }

void Engine::Shutdown() {
    EngineState& state = State();
    state.isShuttingDown = true;
    Scene::Current().AnnounceQuit();
    Scene::Current().DestroyEverything();
    FreeRetiredObjects();
    // One at a time, so what a service retires is freed before the next older one goes; a service
    // adopted meanwhile is freed too.
    while (!state.services.empty()) {
        state.services.pop_back();
        FreeRetiredObjects();
    }
    TakePosted();
    state.isShuttingDown = false;
    state.isQuitRequested = false;
}

}  // namespace platform
