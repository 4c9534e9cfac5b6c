// One thing the player did. Positions are screen pixels from the bottom left, y up (see Screen::FlipY).
#pragma once

#include <string>

#include "platform/base/math.h"

namespace platform {

enum class Key {
    None,
    Escape,  // The phone's back key.
    Home,    // The phone's home key; no desktop key sends it.
    Enter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    LineStart,
    LineEnd,
    SelectAll,
    Copy,
    Cut,
    Paste,
    C,  // The bare letter: a debug build's shortcut.
    Count
};

struct InputEvent {
    // TouchCancel ends a touch without a tap. Hover is the mouse moving with no button down.
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Hover, Wheel, KeyDown, KeyUp, Text };

    // Only for posting a TouchCancel.
    static constexpr int kEveryFinger = -1;

    Kind kind = Kind::Hover;
    Vec2 position{};
    int finger = 0;
    Vec2 wheel{};  // In notches; y is positive away from the player.
    Key key = Key::None;
    bool repeat = false;  // The key is being held.
    std::string text;     // UTF-8.

    bool IsTouch() const { return kind <= Kind::TouchCancel; }
};

}  // namespace platform
