// Touches, keys and typed text. The window, tests and the driver all post to one queue, which is delivered
// in the next frame's input phase: first to the receivers in turn, then into the state that can be polled.
#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/input/input_event.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  // Since the last frame.
};

// Receivers are asked in this order; within one, the latest added first.
enum class InputPriority { Overlay, Ui, World };

// A receiver sets `taken` to keep an event from those after it. Whoever takes a TouchDown is the only one
// to hear the rest of that touch. A key that was taken cannot be polled; a touch always can.
using InputReceiver = Callback<const InputEvent& /*event*/, bool& /*taken*/>;

class Input {
public:
    static void Post(InputEvent event);
    static void PostTouch(InputEvent::Kind kind, Vec2 position, int finger = 0);
    // Down and up at one place.
    static void PostTap(Vec2 position);
    static void PostWheel(Vec2 position, float notches);
    // Down and up.
    static void PostKey(Key key);
    static void PostText(std::string text);
    // Cancels every touch that is down, as when the window loses the focus.
    static void CancelTouches();

    // A receiver goes when its owner does.
    static void AddReceiver(InputReceiver receiver, InputPriority priority);
    static void RemoveReceiver(const InputReceiver& receiver);

    // A touch is still listed in the frame in which it ends.
    static int TouchCount();
    // Throws when there is no such touch.
    static const Touch& GetTouch(int index);
    // Where a finger or the mouse was last seen.
    static Vec2 PointerPosition();

    // In this frame.
    static bool WentDown(Key key);
    static bool IsHeld(Key key);
};

}  // namespace platform
