// Tweens, sequences and delayed calls. `Tweens` makes them; a `Tween` is a small handle to one.
//
//   shake_.Kill();
//   shake_ = Tweens::Sequence()
//                .Append(Tweens::MoveY(layer, restY + 0.1f, 0.05f).SetEase(Ease::OutCubic))
//                .Append(Tweens::MoveY(layer, restY, 0.1f).SetEase(Ease::InCubic))
//                .OnComplete(Bind(this, &Board::OnSettled));
//
// A tween starts by itself in the next tween phase, on game time, with the out-quad ease. It is pooled, and ends when
// it completes, is killed, or loses its target. Making and killing tweens inside their callbacks is safe.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/base/callback.h"
#include "platform/base/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_value.h"

namespace platform {

class SceneObject;
class SpriteRenderer;
struct TweenNode;

enum class LoopMode { Restart, Yoyo };

// Every call on an empty handle, or on one whose tween has ended, does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Settings. Give them before the tween first runs or is put into a sequence.
    Tween SetEase(Ease ease) const;
    // A tween waits once. On a sequence the delay leads every loop.
    Tween SetDelay(float seconds) const;
    // Each yo-yo loop goes one way. On its way back a sequence runs none of its steps' callbacks.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween SetUnscaled(bool isUnscaled = true) const;
    // Ties the tween to an object: it is killed when that is freed, and by `Tweens::KillAll(target)`.
    // A tween of a property is tied to that property's object, and stays so.
    Tween SetTarget(Object& target) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    // At the end of every loop, the last included.
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    // For a sequence, which takes the step over. A step reads its start value when its turn first comes.
    Tween Append(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    // Starts together with the step appended last.
    Tween Join(Tween step) const;
    Tween Insert(float atSeconds, Tween step) const;

    Tween Pause() const;
    Tween Resume() const;
    // Stops it where it stands; its completion does not run.
    void Kill() const;
    // Jumps to the end, through every callback on the way. An endless one is killed.
    void Complete() const;

    bool IsActive() const { return Node() != nullptr; }
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

private:
    friend class Tweens;

    explicit Tween(TweenNode& node);
    TweenNode* Node() const;
    template <class Change>
    Tween With(Change change) const;

    Handle<TweenNode> node_;
    uint32_t generation_ = 0;
};

struct ShakeSettings {
    float strength = 1;     // The farthest offset, in local units.
    int vibrato = 10;       // Jolts a second.
    float randomness = 90;  // Degrees by which a jolt may stray from straight back.
    bool fadeOut = true;
};

class Tweens {
public:
    static constexpr const char* kRootName = "[Tweens]";

    // Fills the pool ahead of need and makes the kept-alive root object. Tweens work without it.
    static void Init();

    // Hands each value to `onValue`. T is float, double, int, Vec2, Vec3 or Color.
    template <class T>
    static Tween Value(T from, T to, float seconds, std::type_identity_t<Callback<T>> onValue) {
        return NewValue(ToChannels(from), ToChannels(to), seconds,
                        ValueListener(std::in_place_type<Callback<T>>, std::move(onValue)));
    }

    // Any property of any object, from what it is when the tween starts:
    //   Tweens::Property<&Widget::Alpha, &Widget::SetAlpha>(widget, 0.5f, 0.3f)
    template <auto Get, auto Set, std::derived_from<Object> Target>
    static Tween Property(Target& target, std::remove_cvref_t<std::invoke_result_t<decltype(Get), Target&>> to,
                          float seconds) {
        using T = decltype(to);
        const PropertyAccess access{
            .read = [](Object& object) { return ToChannels(std::invoke(Get, static_cast<Target&>(object))); },
            .write =
                [](Object& object, const Channels& value) {
                    std::invoke(Set, static_cast<Target&>(object), FromChannels<T>(value));
                },
        };
        return NewProperty(target, access, ToChannels(to), seconds);
    }

    // In the world.
    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveY(SceneObject& object, float to, float seconds);
    // Relative to the parent.
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMoveY(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    // From the angle it reads back, which is in [0, 360); `toDegrees` may lie outside that.
    static Tween Rotate(SceneObject& object, float toDegrees, float seconds);
    // Ends where it began.
    static Tween Shake(SceneObject& object, float seconds, const ShakeSettings& settings = {});

    static Tween Tint(SpriteRenderer& sprite, Color to, float seconds);
    static Tween Fade(SpriteRenderer& sprite, float toAlpha, float seconds);

    static Tween Sequence();

    // On unscaled time unless `SetUnscaled(false)` follows. With `SetLoops` the action runs once a loop.
    static Tween DelayedCall(float seconds, Action action);

    // Neither completes what it kills.
    static void KillAll();
    static void KillAll(const Object& target);
    static int ActiveCount();

private:
    static Tween NewValue(const Channels& from, const Channels& to, float seconds, ValueListener listener);
    static Tween NewProperty(Object& target, PropertyAccess access, const Channels& to, float seconds);
};

}  // namespace platform
