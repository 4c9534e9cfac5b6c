/*
 * Checks how desktop events become a phone's touches, keys, pauses and quit requests, how the
 * frame loop paces itself, and which addresses Application opens. Events go into SDL's queue,
 * PollEvents turns them into input and engine state, and a frame is run before Input and Engine
 * are asked. The loop's timing is measured on a scripted window instead, which needs no desktop.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include <ctime>

#include "platform/base/error.h"
#include "platform/base/time.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "tests/support/support.h"

namespace platform {
namespace {

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

TEST(Window, WithoutADisplayItSaysSo) {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    EXPECT_THAT([] { Window::Open("test"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
    // Lets the tests that follow in this process open a window without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
}

TEST(Window, TurnsTheDesktopsEventsIntoAPhones) {
    const auto window = Window::Open("test");
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 560, 640);  // The picture is 360 wide, between bars of 100.
    const auto push = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window->PollEvents();
        test::RunFrames(1);
    };

    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 100}});
    EXPECT_EQ(Input::TouchCount(), 0);
    // The window's 640 rows show 1280 and y turns upwards, so x is (150 - 100) * 2 = 100 and y is
    // (640 - 100) * 2 = 1080.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 100}});
    EXPECT_LT(glm::distance(Input::GetTouch(0).position, Vec2(100, 1080)), 2);
    // Both stay queued until the push below polls, so they arrive together with the key. The touch
    // still held is cancelled though no button release was sent.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});

    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input::WentDown(Key::Escape));
    EXPECT_TRUE(Engine::IsPaused() && !Engine::IsFocused());
    push({.type = SDL_QUIT});
    EXPECT_TRUE(Engine::IsQuitRequested());
}

// Is minimised after five frames, restored as soon as it is waited on, and closed after ten.
class ScriptedWindow final : public Window {
public:
    void PollEvents() override {
        // Without the check on waits, a second poll at the same frame count would pause the engine
        // again.
        if (Time::FrameCount() == firstFrame + 5 && waits == 0) Engine::SetPaused(true);
        if (Time::FrameCount() == firstFrame + 10) Engine::RequestQuit();
    }
    void WaitForEvent(double) override {
        ++waits;
        Engine::SetPaused(false);
    }

    int64_t firstFrame = Time::FrameCount();
    int waits = 0;
};

TEST(Window, FramesKeepTheTargetRateWithoutSpinning) {
    Application::Settings().targetFrameRate = 30;
    ScriptedWindow window;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    RunFrames(window);

    // Ten frames at 30 a second take 333 ms, of which a busy wait would use far more than the 100
    // ms of processor time allowed below.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(333));
    EXPECT_LT(std::clock() - processorStart, CLOCKS_PER_SEC / 10);
    EXPECT_EQ(window.waits, 1);
}

TEST(Application, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Application::Hooks().openUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url :
         {"file:///etc/passwd", "--help", "javascript:alert(1)", " https://a.example", "https://", ""}) {
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Application::OpenUrl("HTTPS://a.example/?q=a b`c`\n"));
    // One entry also shows that no refused address reached the hook. The scheme may be in
    // capitals; the space, backticks and newline are escaped.
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/?q=a%20b%60c%60%0A"));
}

}  // namespace
}  // namespace platform
