// Step routines: coroutines that wait and resume on later frames. A component owns the routines started on it.
//
//   Routine Foo::Blink(int times) {               // Take arguments by value: the caller's are gone after a wait.
//       co_await WaitSeconds{0.5f};
//       co_await FadeOut();                       // A nested routine; its exception arrives here.
//   }
//   StartRoutine(Blink(3));
//
// Do not write a routine as a lambda with captures: they die with the lambda, before the routine does.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "platform/base/object.h"

namespace platform {

struct NextFrame {};
// The end of this frame; asked for at a frame's end, the end of the next.
struct EndOfFrame {};
struct NextFixedStep {};
// Game time. Even zero seconds waits for the next frame.
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};

// Work that finishes on a later frame. A routine awaits a `std::shared_ptr` to it, and goes straight on if it is done.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const { return IsDone() ? 1.f : 0.f; }
};

class RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// A started routine. `IsRunning` turns false when it ends or is stopped; the object goes at the end of that frame.
class RunningRoutine final : public Object {
public:
    enum class Wait { Frame, FrameEnd, FixedStep, GameTime, RealTime, Operation };

    explicit RunningRoutine(Routine routine);

    bool IsRunning() const { return isRunning_; }
    // A routine that stops itself runs on to its next wait.
    void Stop() { isRunning_ = false; }

private:
    friend class Component;
    friend class Scene;
    friend struct Routine::promise_type;

    void Resume();
    void Suspend(Wait wait, double until = 0, std::shared_ptr<const AsyncOperation> operation = nullptr);
    bool IsDueThisFrame() const;

    Routine routine_;
    Routine::Frame innermost_;
    Wait wait_ = Wait::Frame;
    int64_t waitFrame_ = 0;
    uint64_t waitPass_ = 0;
    double until_ = 0;
    std::shared_ptr<const AsyncOperation> operation_;
    bool isRunning_ = true;
};

using RoutineHandle = Handle<RunningRoutine>;

struct Routine::promise_type {
    struct Pause {
        bool isOver = false;
        bool await_ready() const { return isOver; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };
    struct Nested {
        Frame inner;
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const;
    };
    struct Finish : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(NextFrame);
    Pause await_transform(EndOfFrame);
    Pause await_transform(NextFixedStep);
    Pause await_transform(WaitSeconds wait);
    Pause await_transform(WaitRealSeconds wait);
    Pause await_transform(std::shared_ptr<const AsyncOperation> operation);
    Nested await_transform(const Routine& inner) const { return {inner.frame_}; }

    RunningRoutine* running = nullptr;
    Frame outer;
    std::exception_ptr failure;
};

}  // namespace platform
