// Immediate-mode windows for developer tools, over everything else. Lengths are screen pixels from the top left.
// It costs nothing until the first painter is added.
#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/base/math.h"

namespace platform::dev_gui {

// A painter runs once a frame, for as long as its owner lives. The rest is for painters to call.
void AddPainter(Action painter);
void RemovePainter(const Action& painter);

// The player drags it by its title, which moves `area`. It takes the touches that fall on it.
void Window(const std::string& title, Rect& area, const std::function<void()>& content);
// A frame that scrolls; a height of 0 fills the window.
void Box(const std::string& id, float height, const std::function<void()>& content);

void Label(const std::string& text, Color color = Color::White());
// True in the frame of a press. A side of 0 fits the text.
bool Button(const std::string& text, Color color = Color::White(), Vec2 size = {});
// True when it has been flipped.
bool Toggle(const std::string& text, bool& isOn, Color color = Color::White());
// Puts the next item beside the last.
void SameLine();

// Outside any window, on a dark plate.
void ScreenText(const std::string& text, Vec2 topLeft, float size, Color color);

}  // namespace platform::dev_gui
