// The whole game without a window, on a stepped clock, worked by real touches. `tarvok-drive` and the journey tests
// both use it. The game's singletons live for the process, so a process has one driver in its life.
//
// A widget's path is its screen's `uiName`, then names joined by '/', a list's cell by its index:
// "RateUsUI/list_star/4". A step that cannot be done throws an error that says why.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/phone.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/panel.h"
#include "sandbox/server/hosts/in_process_server.h"

namespace platform {
class Window;
}

namespace drive {

struct DriverOptions {
    desktop::LaunchOptions launch;
    sandbox::Rules rules;  // Of the local server, when `launch.server` is empty.
    sandbox::SdkSettings sdk;
    std::optional<uint64_t> seed;
    double frameSeconds = platform::Engine::kDefaultFrameSeconds;
    // In a `Run` of more than `kSettleSeconds`, the frames after the first `kSettleSeconds` are this long, if it is
    // set: far fewer frames where a run only waits for time to pass (a cool-down, a draw), though unlike the game's.
    double longWaitFrameSeconds = 0;
    // In a window, so that every frame is drawn as the desktop game's are; it needs a display, which
    // SDL_VIDEODRIVER=offscreen stands in for.
    bool isDrawn = false;
    // Runs each frame's step, for those who time it.
    std::function<void(const std::function<void()>& step)> aroundStep;
};

class Driver final : public platform::Object {
public:
    static constexpr double kPatienceSeconds = 30;
    static constexpr double kSettleSeconds = 3;

    // Launches the game. No frame has run yet.
    explicit Driver(const DriverOptions& options = {});
    // Quits it as closing the window would.
    ~Driver() override;

    // Time.
    void Step();
    void Run(double seconds);
    // Whether `isDone` came true within that much game time.
    bool RunUntil(const std::function<bool()>& isDone, double seconds = kPatienceSeconds);
    // The same, but fails, naming what it waited for.
    void WaitUntil(std::string_view what, const std::function<bool()>& isDone, double seconds = kPatienceSeconds);
    void Wait(std::string_view screen);
    void WaitClosed(std::string_view screen);
    // Until the loading screen has gone.
    void WaitForStart();

    // Touches. As a player would, `Tap` sits through an ad, scrolls a cell into view and lets a window finish
    // arriving; then it fails if the widget is hidden or something else takes the touch.
    void Tap(std::string_view path);
    bool CanTap(std::string_view path) const;
    // Points are screen pixels from the top left.
    void TapAt(platform::Vec2 point);
    void Drag(platform::Vec2 from, platform::Vec2 to, double seconds = 0.25);
    // Into the input that has the focus.
    void Type(std::string_view text);
    void PressBack();
    // Each waits for the SDK's card to show, and returns once the game has heard the outcome.
    void WatchAd();
    void CloseAdEarly();

    // Looking. Of several screens with one name, the newest counts.
    bool IsOpen(std::string_view screen) const;
    // Null when there is none.
    platform::ui::Widget* Find(std::string_view path) const;
    platform::ui::Widget& Get(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return platform::Cast<T>(Get(path));
    }
    bool IsShown(std::string_view path) const;
    const std::string& Text(std::string_view path) const { return Get(path).Text(); }
    std::vector<std::string> OpenScreens() const;
    // The open screens and their visible named widgets, a path and its text a line.
    std::string Tree() const;
    void Shot(const std::filesystem::path& file);

    // The world outside the game. There is no `Server` with `launch.server`; the phone's own account is `kPlayer`.
    static constexpr sandbox::PlayerId kPlayer = 1;
    bool HasServer() const { return server_.has_value(); }
    sandbox::GameServer& Server() { return server_.value().Core(); }
    sandbox::DesktopSdk& Sdk() const { return phone_.Sdk(); }

    // The error lines logged so far, except those that contain a text given to `ExpectError` before.
    // The game logs every refusal by the server as an error. Lines may come from any thread, the server's included.
    std::vector<std::string> Errors() const;
    void ExpectError(std::string part);

private:
    void OnLogLine(const platform::LogLine& line);
    // Empty when a touch at its centre would reach it.
    std::string WhyUnreachable(std::string_view path) const;
    void ScrollIntoView(std::string_view path) const;
    void WaitForAd();
    void WaitForAdOutcome();
    [[noreturn]] void Fail(const std::string& reason) const;
    void StepBy(double seconds);

    desktop::Phone phone_;
    // Opened between the phone and the launch, as the desktop game does.
    std::unique_ptr<platform::Window> window_;
    std::optional<sandbox::InProcessServer> server_;
    double frameSeconds_;
    double longWaitFrameSeconds_;
    std::function<void(const std::function<void()>& step)> aroundStep_;
    mutable std::mutex logMutex_;  // Guards the two lists below.
    std::vector<std::string> expectedErrors_;
    std::vector<std::string> errors_;
};

// Runs `work` in a copy of this process, which must not have started a game yet; this is how one run follows another
// on the same data. True when `work` returned true. What it throws is printed.
bool RunInOwnProcess(const std::function<bool()>& work);

}  // namespace drive
