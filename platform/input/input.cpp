/*
 * Collects posted events and delivers them once a frame, in the engine's Input phase. Delivery
 * first ages the state of the last frame, then takes each event in order, updates the fingers and
 * keys, and asks the receivers in priority order until one takes it. Whoever takes a TouchDown
 * becomes the holder of that finger and alone gets the rest of the touch. The static functions of
 * Input post to this queue or read its state.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;
using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

// Room set aside at the start, not limits: the lists grow beyond it.
constexpr size_t kUsualEvents = 64;
constexpr size_t kUsualFingers = 10;

struct Receiver {
    InputReceiver receive;
    InputPriority priority;
};

struct Finger {
    Touch touch;
    InputReceiver holder;

    // A finger that ended stays in the list until the next delivery, so that a frame can still see
    // its last phase.
    bool IsDown() const { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled; }
};

class InputQueue final : public Object {
public:
    InputQueue() {
        Engine::Join(FramePhase::Input, Bind(this, &InputQueue::DeliverAll));
        queue.reserve(kUsualEvents);
        delivering_.reserve(kUsualEvents);
        fingers.reserve(kUsualFingers);
    }

    std::vector<InputEvent> queue;
    std::vector<Receiver> receivers;
    std::vector<Finger> fingers;
    Vec2 pointer{};
    KeySet wentDown;
    KeySet held;

private:
    void DeliverAll() {
        // A key counts as gone down for one frame only, while held lasts until its KeyUp.
        wentDown.reset();
        std::erase_if(receivers, [](const Receiver& receiver) { return !receiver.receive.IsAlive(); });
        std::erase_if(fingers, [](const Finger& finger) { return !finger.IsDown(); });
        // Built anew to clear the delta of the last frame; a finger with no events this time stays
        // Stationary.
        for (Finger& finger : fingers)
            finger.touch = {finger.touch.finger, TouchPhase::Stationary, finger.touch.position};

        // What a receiver posts waits for the next frame.
        delivering_.swap(queue);
        asking_.reserve(receivers.size());
        for (const InputEvent& event : delivering_) Deliver(event);
        delivering_.clear();
    }

    void Deliver(const InputEvent& event) {
        if (event.kind == Kind::TouchCancel) return CancelTouches(event.finger);
        // Relies on the order of Kind: those up to Wheel carry a position. TouchCancel has left
        // already, as CancelTouches posts it with an empty position that would move the pointer to
        // zero.
        if (event.kind <= Kind::Wheel) pointer = event.position;
        if (event.kind == Kind::TouchDown) return BeginTouch(event);
        if (event.IsTouch()) return ContinueTouch(event);

        const bool isTaken = static_cast<bool>(Offer(event));
        const auto key = static_cast<size_t>(event.key);
        // Done even when a receiver took the release, or the key would stay held. A press that was
        // taken or is a repeat sets nothing.
        if (event.kind == Kind::KeyUp) held.reset(key);
        if (event.kind == Kind::KeyDown && !isTaken && !event.repeat) wentDown[key] = held[key] = true;
    }

    void BeginTouch(const InputEvent& event) {
        // A second TouchDown without a release between ends the older touch first, so its holder
        // is not left waiting.
        CancelTouches(event.finger);
        // Added before the event is offered, so a receiver that looks at the touches finds this
        // one.
        fingers.push_back({{event.finger, TouchPhase::Began, event.position}});
        fingers.back().holder = Offer(event);
    }

    void ContinueTouch(const InputEvent& event) {
        const auto finger = std::ranges::find_if(
            fingers, [&](const Finger& each) { return each.IsDown() && each.touch.finger == event.finger; });
        if (finger == fingers.end()) return;
        Touch& touch = finger->touch;
        // Several moves in a frame add up: x from 10 to 13 to 17 gives a delta of 7.
        touch.delta += event.position - std::exchange(touch.position, event.position);
        if (event.kind == Kind::TouchUp) touch.phase = TouchPhase::Ended;
        if (event.kind == Kind::TouchCancel) touch.phase = TouchPhase::Cancelled;
        // Only a Stationary finger turns to Moved. One that began in this frame keeps Began, even
        // if it has moved since.
        if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;

        if (finger->holder) {
            Ask(finger->holder, event);
        } else {
            Offer(event);
        }
    }

    void CancelTouches(int id) {
        for (const Finger& finger : fingers) {
            const Touch& touch = finger.touch;
            // Goes through ContinueTouch so that the holder hears of the cancel, at the finger's
            // last known position.
            if (finger.IsDown() && (id == InputEvent::kEveryFinger || id == touch.finger))
                ContinueTouch({Kind::TouchCancel, touch.position, touch.finger});
        }
    }

    // The receiver that takes the event, if one does.
    InputReceiver Offer(const InputEvent& event) {
        // Works on a copy, since a receiver may add or remove receivers while it is asked. One
        // removed meanwhile is skipped, and one added waits for the next event.
        asking_ = receivers;
        for (const Receiver& receiver : asking_) {
            const bool isStillThere = std::ranges::count(receivers, receiver.receive, &Receiver::receive) > 0;
            if (isStillThere && Ask(receiver.receive, event)) return receiver.receive;
        }
        return nullptr;
    }

    static bool Ask(const InputReceiver& receive, const InputEvent& event) {
        bool taken = false;
        // A receiver that fails was acting on the event: it must not fall through to what lies below.
        return !Guarded("Input", [&] { receive(event, taken); }) || taken;
    }

    std::vector<InputEvent> delivering_;
    std::vector<Receiver> asking_;
};

InputQueue& Queue() { return Service<InputQueue>(); }

}  // namespace

void Input::Post(InputEvent event) { Queue().queue.push_back(std::move(event)); }

void Input::PostTouch(InputEvent::Kind kind, Vec2 position, int finger) { Post({kind, position, finger}); }

void Input::PostTap(Vec2 position) {
    PostTouch(Kind::TouchDown, position);
    PostTouch(Kind::TouchUp, position);
}

void Input::PostWheel(Vec2 position, float notches) {
    Post({.kind = Kind::Wheel, .position = position, .wheel = {0, notches}});
}

void Input::PostKey(Key key) {
    Post({.kind = Kind::KeyDown, .key = key});
    Post({.kind = Kind::KeyUp, .key = key});
}

void Input::PostText(std::string text) { Post({.kind = Kind::Text, .text = std::move(text)}); }

// Posted like any other event, so the touches end at the next delivery and not during this call.
void Input::CancelTouches() { PostTouch(Kind::TouchCancel, {}, InputEvent::kEveryFinger); }

void Input::AddReceiver(InputReceiver receiver, InputPriority priority) {
    // Adding a receiver again moves it instead of listing it twice.
    RemoveReceiver(receiver);
    std::vector<Receiver>& receivers = Queue().receivers;
    // Goes in ahead of those with equal priority, so the latest added is asked first.
    receivers.insert(std::ranges::lower_bound(receivers, priority, {}, &Receiver::priority),
                     {std::move(receiver), priority});
}

void Input::RemoveReceiver(const InputReceiver& receiver) {
    std::erase_if(Queue().receivers, [&](const Receiver& each) { return each.receive == receiver; });
}

int Input::TouchCount() { return static_cast<int>(Queue().fingers.size()); }

// Refers into the list of fingers, which changes at the next delivery: copy the touch to keep it
// longer.
const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw Error(Format("There is no touch {0}", index));
    return Queue().fingers[index].touch;
}

Vec2 Input::PointerPosition() { return Queue().pointer; }
bool Input::WentDown(Key key) { return Queue().wentDown[static_cast<size_t>(key)]; }
bool Input::IsHeld(Key key) { return Queue().held[static_cast<size_t>(key)]; }

}  // namespace platform
