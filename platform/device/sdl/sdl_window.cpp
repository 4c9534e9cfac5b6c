// The window on SDL.
#include <SDL.h>

#include <algorithm>

#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/sdl/sdl_render_device.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr float kShareOfDesktop = 0.92f;  // Leaves room for the title bar.
// The least window is a quarter of the 720 x 1280 design size on each side, so it keeps that
// shape.
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;

// Several codes may share one Key, as the two Enter keys do. SDLK_c stands here for the plain
// letter and in kShortcuts for Copy; PostKey decides between them.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_HOME, Key::LineStart},
                                                 {SDLK_END, Key::LineEnd},
                                                 {SDLK_c, Key::C}};
constexpr std::pair<SDL_Keycode, Key> kShortcuts[] = {
    {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};

// An unlisted code gives Key::None, which PostKey drops.
Key Find(std::span<const std::pair<SDL_Keycode, Key>> table, SDL_Keycode code) {
    const auto found = std::ranges::find(table, code, &std::pair<SDL_Keycode, Key>::first);
    return found == table.end() ? Key::None : found->second;
}

// A press posts one meaning at most, a release up to two. Control and C pressed posts KeyDown for
// Copy only; letting C go posts KeyUp for Copy and then for C, whether or not Control is still
// held.
void PostKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    const auto post = [&](Key key) {
        if (key != Key::None)
            Input::Post({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key, .repeat = event.repeat != 0});
    };
    // Looked up without regard to Control, because the release needs the shortcut's key even when
    // Control is already up.
    const Key shortcut = Find(kShortcuts, event.keysym.sym);
    const bool isShortcut = shortcut != Key::None && (event.keysym.mod & KMOD_CTRL) != 0;
    // Control may be let go before the letter, so a release ends both of its meanings.
    if (!isDown || isShortcut) post(shortcut);
    if (!isDown || !isShortcut) post(Find(kKeys, event.keysym.sym));
}

// Left to itself, SDL settles for a driver that shows nothing.
void StartVideo() {
    // The click that brings the window to the front also reaches the game, instead of being spent
    // on the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL on X11 otherwise asks the window manager to switch compositing off while the window is
    // shown.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A driver named in the environment wins: the list below is then not set, and a display is not
    // looked for.
    const bool isChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    const bool mayHaveDisplay = isChosen || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    // SDL tries the drivers in the order listed, so X11 comes first even where Wayland is present.
    if (!isChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The order of the tests matters: with no sign of a display, SDL is not started at all and the
    // error is thrown at once.
    if (!mayHaveDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error("There is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY).");
    }
}

// Shrinks the screen's size by one factor for both sides, so the shape stays, and never enlarges
// it. With 1920 x 1040 usable and a screen of 720 x 1280, the scales are 2.45 and 0.7475; the
// smaller gives a window of 538 x 957. If the desktop cannot be measured, the screen's own size is
// used.
glm::ivec2 SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    const Vec2 scales = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Screen::Size();
    return glm::round(Screen::Size() * std::min({1.f, scales.x, scales.y}));
}

// Each value has its own fallback. Without a desktop mode nothing is reported and Screen keeps
// what it had; a refresh rate of 0, SDL's word for unknown, becomes the default of Resolution.
void ReportDisplay() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return;
    // Starts at 0 so that a failed query leaves it there, and the dpi already in Screen is kept.
    float dpi = 0;
    SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr);
    Screen::SetDisplay({mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : Resolution().refreshRate},
                       dpi > 0 ? dpi : Screen::Dpi());
}

void ConnectSystem() {
    SystemHooks& hooks = Application::Hooks();
    hooks.openUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning(Format("[Application]Cannot open {0}: {1}", url, SDL_GetError()));
    };
    hooks.readClipboard = [] {
        // SDL hands over the text as memory that the caller must give back with SDL_free; the
        // pointer does so after the text is copied into the string.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
    hooks.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

// Turns SDL's events into posts to Input and state changes of the Engine. The left mouse button
// plays the part of a finger, and isPressed_ remembers whether it is down.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(const std::string& title) {
        // Decoding the large atlases takes longer than opening the window and starting the game, which it runs beside.
        Resources::Catalog().ReadyPictures();
        // Must come before the size is worked out and the window created, since both need SDL's
        // video to be running.
        StartVideo();
        const glm::ivec2 size = SizeThatFitsDesktop();
        window_ = AdoptSdlWindow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                                  size.y,
                                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        SDL_SetWindowMinimumSize(window_.get(), kLeastWidth, kLeastHeight);
        Graphics::Attach(CreateSdlRenderDevice(window_));
        ReportDisplay();
        ConnectSystem();
    }

    // Takes back the three hooks that ConnectSystem set, so that nothing calls SDL through them
    // after the window has gone.
    ~SdlWindow() override {
        SystemHooks& hooks = Application::Hooks();
        hooks.openUrl = hooks.writeClipboard = nullptr;
        hooks.readClipboard = nullptr;
    }

    void PollEvents() override {
        // Empties SDL's queue, so the next frame sees everything that has arrived so far.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) OnEvent(event);
        // Both do nothing when the state is as asked already.
        if (Screen::Settings().sleepTimeout == ScreenSettings::kNeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    // Given no place to store the event, SDL leaves it in its queue, and the next PollEvents
    // handles it. The wait is cut to whole milliseconds: 0.25 seconds is 250.
    void WaitForEvent(double seconds) override { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

private:
    void OnEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Engine::RequestQuit();
            case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return OnButton(event.button);
            case SDL_MOUSEMOTION:
                return Input::PostTouch(isPressed_ ? Kind::TouchMove : Kind::Hover,
                                        ToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return Input::Post({.kind = Kind::Wheel,
                                    .position = ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                    .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
            case SDL_KEYDOWN:
            case SDL_KEYUP: return PostKey(event.key);
            case SDL_TEXTINPUT: return Input::PostText(event.text.text);
            default: return;
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The release may happen over another window and never be reported here, so the
                // press is forgotten and the touch cancelled. Otherwise later motion would still
                // count as a drag.
                isPressed_ = false;
                Input::CancelTouches();
                return Engine::SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED: return Engine::SetPaused(true);
            // A minimised window can come back either restored or maximised, so both end the
            // pause.
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return Engine::SetPaused(false);
            default: return;
        }
    }

    void OnButton(const SDL_MouseButtonEvent& event) {
        const Vec2 position = ToScreen(event.x, event.y);
        const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
        // The bars beside the picture are not part of the screen.
        const bool counts = isDown ? Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(position) : isPressed_;
        if (event.button != SDL_BUTTON_LEFT || !counts) return;
        isPressed_ = isDown;
        Input::PostTouch(isDown ? Kind::TouchDown : Kind::TouchUp, position);
    }

    // Takes window coordinates to screen points: off with the picture's corner, half a unit on to
    // reach the pixel's centre, scale to the screen, flip y. With a 720 x 1280 picture at x 140
    // and a screen of the same size, (500, 100) becomes (360.5, 1179.5).
    Vec2 ToScreen(int x, int y) const {
        int width = 0;
        int height = 0;
        // Mouse positions come in window units, so the window's size is wanted here and not its
        // size in pixels, which differs on a high-density display.
        SDL_GetWindowSize(window_.get(), &width, &height);
        const PixelRect picture = Graphics::FitScreen(width, height);
        return Screen::FlipY((Vec2(x - picture.x, y - picture.y) + 0.5f) / Vec2(picture.width, picture.height) *
                             Screen::Size());
    }

    std::shared_ptr<SDL_Window> window_;
    // Set by a left press inside the picture until the release or the loss of focus. It decides
    // whether motion is a TouchMove or a Hover.
    bool isPressed_ = false;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title) { return std::make_unique<SdlWindow>(title); }

}  // namespace platform
