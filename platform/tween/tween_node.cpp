#include "platform/tween/tween_node.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/random.h"

namespace platform {
namespace {

// Frames whose times add up to a duration must reach it in spite of rounding.
constexpr double kTolerance = 1e-6;
constexpr double kShortestLoop = 1e-3;

template <class T>
void Deliver(const Callback<T>& listener, const Channels& value) {
    listener(FromChannels<T>(value));
}

template <class Listener>
bool IsOrphan(const Listener& listener) {
    return listener && !listener.IsAlive();
}

}  // namespace

void TweenNode::Advance(double seconds) {
    if (HasLostTarget() || (IsEndless() && HasLostListener())) return Kill();
    if (isPaused) return;

    // An endless tween doesn't catch up on the loops that a stall made it miss.
    elapsed += IsEndless() && hasStarted ? std::min(seconds, LoopSeconds()) : seconds;
    if (elapsed + kTolerance >= LeadIn()) PlayTo(std::max(0.0, elapsed - LeadIn()));
}

void TweenNode::Complete() {
    if (!IsEndless()) PlayTo(TotalSeconds());
    Kill();
}

void TweenNode::Kill() {
    isKilled = true;
    for (TweenNode* step = firstStep; step; step = step->next) step->Kill();
}

void TweenNode::AddStep(TweenNode& step, double atSeconds) {
    if (kind != Kind::Sequence) throw Error("Only a sequence takes steps");
    if (step.sequence || step.IsEndless()) throw Error("A step must be finite and belong to one sequence");
    for (const TweenNode* outer = this; outer; outer = outer->sequence) {
        if (outer == &step) throw Error("A sequence cannot hold itself");
    }

    step.sequence = this;
    step.startTime = atSeconds + step.LeadIn();
    duration = std::max(duration, step.startTime + step.TotalSeconds());

    TweenNode* before = lastStep;
    while (before && before->startTime > step.startTime) before = before->previous;
    step.previous = before;
    step.next = std::exchange(before ? before->next : firstStep, &step);
    (step.next ? step.next->previous : lastStep) = &step;
}

// Nobody would ever kill an endless tween whose owner has gone.
bool TweenNode::HasLostListener() const {
    if (HasLostTarget() || IsOrphan(onLoop)) return true;
    if (std::visit([](const auto& listener) { return IsOrphan(listener); }, onValue)) return true;
    for (const TweenNode* step = firstStep; step; step = step->next) {
        if (step->HasLostListener()) return true;
    }
    return false;
}

double TweenNode::LoopSeconds() const {
    const double seconds = kind == Kind::Sequence ? delay + duration : duration;
    return loops == 1 ? seconds : std::max(seconds, kShortestLoop);
}

int64_t TweenNode::LoopAt(double time) const {
    if (loops == 1) return 0;
    const auto loop = static_cast<int64_t>(std::max(0.0, time + kTolerance) / LoopSeconds());
    return IsEndless() ? loop : std::min<int64_t>(loop, loops - 1);
}

// Forwards, with callbacks. Any of them may kill this node, after which every later call here does nothing.
void TweenNode::PlayTo(double time) {
    if (HasLostTarget()) Kill();
    if (isKilled || hasFinished) return;
    if (!hasStarted) Start();

    const int64_t loop = LoopAt(time);
    while (loopsDone < loop && !isKilled) {
        PlayLoopTo(LoopSeconds());
        ++loopsDone;
        RewindSteps();
        Notify(onLoop);
    }
    const bool isAtEnd = !IsEndless() && time + kTolerance >= TotalSeconds();
    PlayLoopTo(isAtEnd ? LoopSeconds() : std::max(0.0, time - static_cast<double>(loop) * LoopSeconds()));
    Notify(onUpdate);
    if (!isAtEnd || hasFinished) return;

    hasFinished = true;
    Notify(onLoop);
    Notify(onComplete);
    if (!sequence) Kill();
}

void TweenNode::PlayLoopTo(double time) {
    if (IsGoingBack(loopsDone)) return PoseLoopAt(LoopSeconds() - time);
    if (kind != Kind::Sequence) return PoseLoopAt(time);

    time -= delay;
    for (TweenNode* step = firstStep; step && step->startTime <= time + kTolerance; step = step->next) {
        step->PlayTo(std::max(0.0, time - step->startTime));
    }
}

// Shows a moment without playing to it: the way back of a yo-yo.
void TweenNode::PoseAt(double time) {
    const int64_t loop = LoopAt(time);
    time -= static_cast<double>(loop) * LoopSeconds();
    PoseLoopAt(IsGoingBack(loop) ? LoopSeconds() - time : time);
}

void TweenNode::PoseLoopAt(double time) {
    if (kind != Kind::Sequence) return Apply(time >= duration ? 1 : time <= 0 ? 0 : time / duration);

    // Last to first, so that where two steps move the same thing the earlier one has the last word.
    time -= delay;
    for (TweenNode* step = lastStep; step; step = step->previous) {
        if (time <= step->startTime + step->TotalSeconds()) step->PoseAt(time - step->startTime);
    }
}

// The steps keep their start values, and leave what they move alone until their turn comes again.
void TweenNode::RewindSteps() {
    for (TweenNode* step = firstStep; step; step = step->next) {
        step->hasFinished = false;
        step->loopsDone = 0;
        step->RewindSteps();
    }
}

void TweenNode::Start() {
    hasStarted = true;
    Notify(onStart);
    if (access.read && !HasLostTarget()) Guarded("a tween", [this] { from = access.read(**target); });
}

void TweenNode::Apply(double progress) {
    if (isKilled || kind == Kind::Wait || HasLostTarget()) return;

    const Channels value = kind == Kind::Shake ? Shaken(progress) : Blend(Eased(ease, static_cast<float>(progress)));
    Guarded("a tween", [&] {
        if (access.write) return access.write(**target, value);
        std::visit([&value](const auto& listener) { Deliver(listener, value); }, onValue);
    });
}

Channels TweenNode::Blend(double amount) const {
    Channels value;
    for (size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(from[i], to[i], amount);
    return value;
}

// Goes from jolt to jolt, each roughly opposite the last. The jolts come from a stream of their own, which leaves the
// game's random numbers alone.
Channels TweenNode::Shaken(double progress) const {
    const int jolts = std::max(2, static_cast<int>(shake.vibrato * duration));
    const auto offsetAt = [&](int jolt) {
        if (jolt <= 0 || jolt >= jolts) return Vec2(0);
        RandomStream random(uint64_t{generation} << 32 | static_cast<uint32_t>(jolt));
        const float reach = shake.strength * (shake.fadeOut ? 1 - static_cast<float>(jolt) / jolts : 1);
        return Rotated({reach, 0}, 180.f * jolt + random.Range(-shake.randomness, shake.randomness));
    };
    const int jolt = static_cast<int>(progress * jolts);
    const Vec2 offset = Lerp(offsetAt(jolt), offsetAt(jolt + 1), static_cast<float>(progress * jolts - jolt));
    return {from[0] + offset.x, from[1] + offset.y, from[2]};
}

void TweenNode::Notify(const Action& action) const {
    if (action && !isKilled) Guarded("a tween's callback", action);
}

}  // namespace platform
