// The desktop window. Opening it switches drawing on and connects the mouse, keyboard, clipboard and browser.
//
//   Screen::SetResolution(width, height);
//   auto window = Window::Open("Tarvok");
//   ... launch the game ...
//   RunFrames(*window);
//   Engine::Shutdown();
#pragma once

#include <memory>
#include <string>

namespace platform {

class Window {
public:
    // Of the screen's shape, and of its size if the desktop has room. Throws one clear line without a display.
    static std::unique_ptr<Window> Open(const std::string& title);

    virtual ~Window() = default;

    // Passes what has happened on to Input and the Engine.
    virtual void PollEvents() = 0;
    // Sleeps until something happens, for at most this long.
    virtual void WaitForEvent(double seconds) = 0;
};

// Steps the engine in real time at the target frame rate until it is asked to quit, sleeping in between.
// No frames run while the application is paused, or out of focus and not to run in the background.
void RunFrames(Window& window);

}  // namespace platform
