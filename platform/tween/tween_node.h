// The state of one tween or sequence, and how it plays. Internal to platform/tween/.
#pragma once

#include <optional>

#include "platform/tween/tween.h"

namespace platform {

// Everything that is cleared when a node goes back to the pool. Times are doubles: the short steps of a sequence must
// stay exact beside an interval of many hours.
struct TweenState {
    enum class Kind { Wait, Value, Property, Shake, Sequence };

    Kind kind = Kind::Wait;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    bool isUnscaled = false;

    Channels from{};
    Channels to{};
    ValueListener onValue;
    PropertyAccess access;
    std::optional<Handle<Object>> target;
    ShakeSettings shake;
    Action onStart, onUpdate, onLoop, onComplete;

    // A sequence's steps, ordered by their start.
    TweenNode* firstStep = nullptr;
    TweenNode* lastStep = nullptr;
    double lastAppendTime = 0;
    // As a step.
    TweenNode* sequence = nullptr;
    TweenNode* previous = nullptr;
    TweenNode* next = nullptr;
    double startTime = 0;

    double elapsed = 0;
    int64_t loopsDone = 0;
    bool hasStarted = false;
    bool hasFinished = false;
    bool isPaused = false;
    bool isKilled = false;
};

struct TweenNode final : Object, TweenState {
    // Tells the node's present use from its earlier ones.
    uint32_t generation = 0;

    // For a node that is not a step.
    void Advance(double seconds);
    void Complete();

    void Kill();
    void AddStep(TweenNode& step, double atSeconds);

private:
    bool IsEndless() const { return loops < 0; }
    bool IsGoingBack(int64_t loop) const { return loopMode == LoopMode::Yoyo && loop % 2 == 1; }
    bool HasLostTarget() const { return target && !target->IsAlive(); }
    bool HasLostListener() const;
    double LeadIn() const { return kind == Kind::Sequence ? 0 : delay; }
    double LoopSeconds() const;
    double TotalSeconds() const { return LoopSeconds() * loops; }
    int64_t LoopAt(double time) const;

    void PlayTo(double time);
    void PlayLoopTo(double time);
    void PoseAt(double time);
    void PoseLoopAt(double time);
    void RewindSteps();
    void Start();
    void Apply(double progress);
    Channels Blend(double amount) const;
    Channels Shaken(double progress) const;
    void Notify(const Action& action) const;
};

}  // namespace platform
