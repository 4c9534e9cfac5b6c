// What the game's frame is measured against: bare SDL drawing a full-screen picture, a turning board and 100 small
// sprites.
#pragma once

#include <functional>

namespace bench {

// Opens a window of the design size, and hands `measure` a function that draws one frame.
void WithFloor(const std::function<void(const std::function<void()>& drawFrame)>& measure);

// Returns when the current OpenGL context has finished all that it was given.
void FinishDrawing();

}  // namespace bench
