/*
 * Makes tweens and carries out the calls on their handles. The factories take a node from the
 * runner's pool, fill in its kind, target and values, and return a handle; chained calls then
 * reach the node through `With`, which skips a tween that has ended. The sequence calls work out a
 * start time and leave the placing to `TweenNode::AddStep`. Playing is the node's own work.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/tween/tween_runner.h"

namespace platform {
namespace {

using Kind = TweenState::Kind;

constexpr size_t kUsualPoolSize = 256;

TweenRunner& Runner() { return Service<TweenRunner>(); }

float WorldY(const SceneObject& object) { return object.Position().y; }
// Reads x and z afresh at each write, so another tween or the game may move the object along those
// axes meanwhile.
void SetWorldY(SceneObject& object, float y) { object.SetPosition({object.Position().x, y, object.Position().z}); }

float LocalY(const SceneObject& object) { return object.LocalPosition().y; }
void SetLocalY(SceneObject& object, float y) {
    object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
}

}  // namespace

Tween::Tween(TweenNode& node) : node_(node), generation_(node.generation) {}

// Nodes are reused, so a live pointer is not enough: the generation must still be the one the
// handle was made with. A killed node counts as gone at once.
TweenNode* Tween::Node() const {
    TweenNode* node = node_.Get();
    return node && node->generation == generation_ && !node->isKilled ? node : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The change may run callbacks that overwrite this very handle.
    const Tween self = *this;
    if (TweenNode* node = Node()) change(*node);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenNode& node) { node.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenNode& node) { node.delay = std::max(0.f, seconds); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With([&](TweenNode& node) {
        // Zero means one, because `TweenNode::LoopAt` caps the loop number at `loops - 1`, which
        // would be -1.
        node.loops = count == 0 ? 1 : count;
        node.loopMode = mode;
    });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return With([&](TweenNode& node) { node.isUnscaled = isUnscaled; });
}

Tween Tween::SetTarget(Object& target) const {
    return With([&](TweenNode& node) {
        // A property's accessors cast the target to the type they were made for, so another object
        // must not take its place.
        if (!node.access.write) node.target = Handle<Object>(target);
    });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenNode& node) { node.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenNode& node) { node.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Action action) const {
    return With([&](TweenNode& node) { node.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenNode& node) { node.onComplete = std::move(action); });
}

Tween Tween::Append(Tween step) const {
    // Must come before `Join`, which places the step at this time. After steps of 0.05 and 0.1
    // seconds the duration is 0.15, so the next one starts there. Anything inserted that runs
    // longer pushes this point back too.
    With([](TweenNode& node) { node.lastAppendTime = node.duration; });
    return Join(step);
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenNode& node) {
        // The interval counts as the last thing appended: with a duration of 0.5 and an interval
        // of 0.2, a following `Join` starts at 0.5 and a following `Append` at 0.7.
        node.lastAppendTime = node.duration;
        node.duration += std::max(0.f, seconds);
    });
}

Tween Tween::AppendCallback(Action action) const {
    // Without the check, an ended sequence would not take the delayed call over, and it would run
    // by itself.
    return IsActive() ? Append(Tweens::DelayedCall(0, std::move(action))) : *this;
}

Tween Tween::Join(Tween step) const {
    return With([&](TweenNode& node) {
        if (step) node.AddStep(*step.Node(), node.lastAppendTime);
    });
}

Tween Tween::Insert(float atSeconds, Tween step) const {
    return With([&](TweenNode& node) {
        // Leaves `lastAppendTime` alone, so a later `Join` still goes with the step appended last.
        if (step) node.AddStep(*step.Node(), std::max(0.f, atSeconds));
    });
}

Tween Tween::Pause() const {
    return With([](TweenNode& node) { node.isPaused = true; });
}

Tween Tween::Resume() const {
    return With([](TweenNode& node) { node.isPaused = false; });
}

void Tween::Kill() const {
    With([](TweenNode& node) { node.Kill(); });
}

void Tween::Complete() const {
    With([](TweenNode& node) { node.Complete(); });
}

bool Tween::IsPlaying() const { return IsActive() && !Node()->isPaused; }

void Tweens::Init() {
    Runner().Reserve(kUsualPoolSize);
    // The search keeps a second `Init` from making another root.
    if (!Scene::Current().Find(kRootName)) SceneObject::Create(kRootName).KeepAlive();
}

Tween Tweens::Move(SceneObject& object, Vec3 to, float seconds) {
    return Property<&SceneObject::Position, &SceneObject::SetPosition>(object, to, seconds);
}

Tween Tweens::MoveY(SceneObject& object, float to, float seconds) {
    return Property<WorldY, SetWorldY>(object, to, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Property<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, to, seconds);
}

Tween Tweens::LocalMoveY(SceneObject& object, float to, float seconds) {
    return Property<LocalY, SetLocalY>(object, to, seconds);
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float seconds) {
    return Property<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, to, seconds);
}

Tween Tweens::Rotate(SceneObject& object, float toDegrees, float seconds) {
    // The blend is a plain interpolation and does not look for the shorter way: from 350, a target
    // of 10 turns back by 340 degrees, while 370 turns on by 20.
    return Property<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(object, toDegrees, seconds);
}

Tween Tweens::Shake(SceneObject& object, float seconds, const ShakeSettings& settings) {
    // Borrows the property tween for its target, its accessors and the start position read at the
    // first run. The zero destination is never used, since a shake's values are offsets from that
    // start, and the ease has no effect either.
    const Tween tween = LocalMove(object, {}, seconds);
    tween.Node()->kind = Kind::Shake;
    tween.Node()->shake = settings;
    return tween;
}

Tween Tweens::Sequence() { return Tween(Runner().Take(Kind::Sequence, 0)); }

Tween Tweens::DelayedCall(float seconds, Action action) {
    // A wait applies no value. Its action hangs on the end of the loop, not on completion, so that
    // it repeats with `SetLoops`.
    return Tween(Runner().Take(Kind::Wait, seconds)).SetUnscaled().OnLoop(std::move(action));
}

void Tweens::KillAll() {
    // `Kill` only flags a node and its steps, and runs no callbacks that could change the list
    // during the walk.
    for (TweenNode* node : Runner().Nodes()) node->Kill();
}

void Tweens::KillAll(const Object& target) {
    for (TweenNode* node : Runner().Nodes()) {
        // Looks at each node's own target, so a step can be killed while its sequence plays on,
        // with the step's time still counted in the duration.
        if (node->target && node->target->Get() == &target) node->Kill();
    }
}

int Tweens::ActiveCount() {
    // Steps are left out: a sequence of three tweens counts as one.
    const auto isActive = [](const TweenNode* node) { return !node->sequence && !node->isKilled; };
    return static_cast<int>(std::ranges::count_if(Runner().Nodes(), isActive));
}

Tween Tweens::NewValue(const Channels& from, const Channels& to, float seconds, ValueListener listener) {
    // The start value is known here. No accessors are set, so `TweenNode::Start` does not read
    // one, and the values go to the listener.
    TweenNode& node = Runner().Take(Kind::Value, seconds);
    node.from = from;
    node.to = to;
    node.onValue = std::move(listener);
    return Tween(node);
}

Tween Tweens::NewProperty(Object& target, PropertyAccess access, const Channels& to, float seconds) {
    // `from` stays unset until `TweenNode::Start` reads the property, so a tween that waits its
    // turn begins from what the object has by then.
    TweenNode& node = Runner().Take(Kind::Property, seconds);
    node.target = Handle<Object>(target);
    node.access = access;
    node.to = to;
    return Tween(node);
}

}  // namespace platform
