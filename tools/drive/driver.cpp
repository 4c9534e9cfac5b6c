/*
 * Plays the game from code: finds widgets by path, touches them, and steps the engine until
 * something has happened. Run, the waits and the gestures all move time through StepBy, so the
 * driver steps nothing between calls. A path is a screen's name and then widget names, as in
 * "MainUI/gh_gameStart", and Find resolves it anew each time, since screens come and go. A wait
 * that runs out ends in Fail, which throws with the open screens' names. RunInOwnProcess forks a
 * child for work that must leave this process's state alone.
 */
#include "tools/drive/driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "framework/core/app/app_global.h"
#include "framework/core/ui/base_ui.h"
#include "framework/core/ui/ui_mgr.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/device/window.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/list.h"
#include "sandbox/sdk/overlay/sdk_overlay.h"

namespace drive {
namespace {

using platform::Format;
using platform::Input;
using platform::Screen;
using platform::Vec2;
using platform::ui::Panel;
using platform::ui::Widget;
using TouchKind = platform::InputEvent::Kind;

constexpr char kInProcessUrl[] = "ws://in-process/";
constexpr double kArrivalSeconds = 3;  // The longest that a window's entrance may keep a widget out of reach.
constexpr int kAdOutcomeFrames = 4;    // From the SDK through the channel's queue to the game.

// Has no early exit: of two screens with the same name, the later in the manager's list wins. The
// pointer is borrowed, so look it up again after a step.
Panel* FindScreenRoot(std::string_view name) {
    Panel* newest = nullptr;
    for (const auto& screen : banyox::UIMgr::Instance().ExistDynamicUIs()) {
        if (screen->uiName == name) newest = screen->baseUI.Get();
    }
    return newest;
}

// Ancestors without a name are left out: a "buy" in an unnamed panel in "shop" gives "shop/buy".
std::string Describe(const Widget& widget) {
    const std::string outer = widget.Parent() ? Describe(*widget.Parent()) : "";
    return outer + (outer.empty() || widget.name.empty() ? "" : "/") + widget.name;
}

void PrintWidgets(const Panel& panel, const std::string& path, std::string& lines);

// The name comes apart from the widget because a list's cells go by their index. A hidden widget
// hides all that is in it. One with neither name nor text prints no line, and its children carry
// on with its parent's path.
void PrintWidget(const Widget& widget, const std::string& name, std::string path, std::string& lines) {
    if (!widget.IsShown()) return;
    const auto* panel = dynamic_cast<const Panel*>(&widget);
    const bool hasOwnText = !panel && !widget.Text().empty();
    if (!name.empty()) path += "/" + name;
    if (!name.empty() || hasOwnText) {
        // A line break in the text is written as \n, so a widget keeps to one line.
        lines +=
            hasOwnText ? Format("{0} \"{1}\"\n", path, platform::ReplaceAll(widget.Text(), "\n", "\\n")) : path + "\n";
    }
    if (panel) PrintWidgets(*panel, path, lines);
}

void PrintWidgets(const Panel& panel, const std::string& path, std::string& lines) {
    // Items without a cell at the moment are skipped, but the others keep their own index, the
    // same number that ScrollIntoView reads from a path.
    if (const auto* list = dynamic_cast<const platform::ui::List*>(&panel)) {
        for (int index = 0; index < list->ItemCount(); ++index) {
            if (const Widget* cell = list->FindCell(index)) PrintWidget(*cell, platform::ToText(index), path, lines);
        }
        return;
    }
    for (const auto& child : panel.Children()) PrintWidget(*child, child->name, path, lines);
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : phone_(options.launch, options.sdk),
      window_(options.isDrawn ? platform::Window::Open("Tarvok") : nullptr),
      frameSeconds_(options.frameSeconds),
      longWaitFrameSeconds_(options.longWaitFrameSeconds),
      aroundStep_(options.aroundStep) {
    // Joined before the launch, so that failures logged during it are kept as well. The seed is
    // set before it for the same reason: the launch may already draw random numbers.
    platform::Log::AddListener(Bind(this, &Driver::OnLogLine));
    if (options.seed) platform::Random::Seed(*options.seed);
    // No address means a server inside this process. Whether server_ is set also decides in StepBy
    // if time has to pass for real.
    if (options.launch.server.empty()) {
        server_.emplace(sandbox::ServerOptions{.dataDir = desktop::Phone::ServerFolder(),
                                               .seed = options.seed,
                                               .rules = options.rules,
                                               .namesItsFolder = true});
    }
    phone_.LaunchGame(server_ ? kInProcessUrl : options.launch.server);
}

Driver::~Driver() {
    phone_.QuitGame();
    // The listener writes into this object, so it has to be gone before the members are.
    platform::Log::RemoveListener(Bind(this, &Driver::OnLogLine));
}

void Driver::OnLogLine(const platform::LogLine& line) {
    if (!line.IsFailure()) return;
    // An expected error is matched by any part of its line.
    const auto isExpected = [&](const std::string& part) { return platform::Contains(line.text, part); };
    const std::lock_guard lock(logMutex_);
    if (std::ranges::none_of(expectedErrors_, isExpected)) errors_.emplace_back(line.text);
}

std::vector<std::string> Driver::Errors() const {
    const std::lock_guard lock(logMutex_);
    return errors_;
}

// Has to come before the line is logged: one already in errors_ is not taken out again.
void Driver::ExpectError(std::string part) {
    const std::lock_guard lock(logMutex_);
    expectedErrors_.push_back(std::move(part));
}

void Driver::Fail(const std::string& reason) const {
    throw platform::Error(Format("{0} (open: {1})", reason, platform::Join(OpenScreens(), ", ")));
}

void Driver::Step() { StepBy(frameSeconds_); }

void Driver::StepBy(double seconds) {
    // A server elsewhere lives in real time.
    if (!server_) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // The callback has to call the step it is given, or the game stands still. The sleep above
    // stays outside, so a callback that times the step does not count it.
    if (!aroundStep_) return platform::Engine::Step(seconds);
    aroundStep_([seconds] { platform::Engine::Step(seconds); });
}

// When long frames are asked for, the first kSettleSeconds run at the usual rate and only the rest
// in long ones. With 1.1 s left and long frames of 0.25 s, that is four of them and a last one of
// 0.1 s. Otherwise the whole time runs at the usual rate.
void Driver::Run(double seconds) {
    const double longWait = longWaitFrameSeconds_ > 0 ? std::max(seconds - kSettleSeconds, 0.0) : 0;
    RunUntil([] { return false; }, seconds - longWait);
    for (double left = longWait; left > 0; left -= longWaitFrameSeconds_) StepBy(std::min(left, longWaitFrameSeconds_));
}

bool Driver::RunUntil(const std::function<bool()>& isDone, double seconds) {
    // The condition is asked before each step and once after the last, so one that already holds
    // costs no frame. Half a second at 60 frames a second allows 30 steps.
    for (int64_t frames = std::llround(seconds / frameSeconds_); !isDone(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& isDone, double seconds) {
    if (!RunUntil(isDone, seconds)) Fail(Format("Waited {0} s in vain for {1}", seconds, what));
}

void Driver::Wait(std::string_view screen) {
    WaitUntil(screen, [&] { return IsOpen(screen); });
}

void Driver::WaitClosed(std::string_view screen) {
    WaitUntil(Format("{0} to close", screen), [&] { return !IsOpen(screen); });
}

void Driver::WaitForStart() {
    WaitUntil("the game to start", [&] { return banyox::AppGlobal::IsGameStart && !IsOpen("LoadingUI"); });
}

// Names the first obstacle found; an empty answer means that a touch would arrive. The center is
// only worth testing once the widget is known to be on the stage.
std::string Driver::WhyUnreachable(std::string_view path) const {
    const Widget* widget = Find(path);
    if (!widget) return "does not exist";
    if (!widget->IsShownOnStage()) return "is hidden";
    const Vec2 center = widget->GlobalCenter();
    if (!platform::Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(center)) return "is off the screen";
    if (Sdk().Overlay().IsCardShowing()) return "is under an ad";
    const Widget* hit = platform::ui::Stage::Instance().HitTest(center);
    if (!hit) return "lets the touch through";
    // A touch that lands on something inside the widget counts as its own.
    return hit->IsWithin(*widget) ? "" : "loses the touch to " + Describe(*hit);
}

// Tries each front part of the path in turn. For "Shop/goods/12/buy", the part "Shop/goods" is a
// list and 12 its item, so that item is scrolled to. Outer lists come first, since an inner one
// may have no cell until then. A name that is not a number leaves the list alone.
void Driver::ScrollIntoView(std::string_view path) const {
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        auto* list = dynamic_cast<platform::ui::List*>(Find(path.substr(0, slash)));
        const auto index = platform::ParseNumber<int>(path.substr(slash + 1, path.find('/', slash + 1) - slash - 1));
        if (list && index >= 0 && index < list->ItemCount()) list->ScrollToView(*index);
    }
}

bool Driver::CanTap(std::string_view path) const { return WhyUnreachable(path).empty(); }

void Driver::Tap(std::string_view path) {
    if (Sdk().Overlay().IsCardShowing()) WaitForAdOutcome();
    ScrollIntoView(path);

    // Reachable two frames running and all but still, or the finger would come up beside it.
    constexpr float kStillPixels = 2;
    std::optional<Vec2> lastCenter;
    const auto hasArrived = [&] {
        // Keeps this frame's center and returns the last one's. A frame in which the widget cannot
        // be reached clears it, so the count of two starts over.
        const auto before = std::exchange(lastCenter, CanTap(path) ? Get(path).GlobalCenter() : std::optional<Vec2>());
        return before && lastCenter && glm::distance(*before, *lastCenter) < kStillPixels;
    };
    // The result is left unused on purpose: a widget that never quite stops is still tapped if it
    // can be reached when the time is up.
    RunUntil(hasArrived, kArrivalSeconds);
    if (!CanTap(path)) Fail(Format("Cannot tap {0}: it {1}", path, WhyUnreachable(path)));
    TapAt(Get(path).GlobalCenter());
}

// A drag of no length: finger down, a step, finger up, a step.
void Driver::TapAt(Vec2 point) { Drag(point, point, 0); }

// Points are in the stage's coordinates and are flipped for the input. The number of moves is
// rounded down: 0.25 s in frames of 0.1 s gives two, at half the way and at its end. At 0 s the
// loop does not run, so nothing is divided by zero.
void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::PostTouch(TouchKind::TouchDown, Screen::FlipY(from));
    Step();
    const int moves = static_cast<int>(seconds / frameSeconds_);
    for (int move = 1; move <= moves; ++move) {
        Input::PostTouch(TouchKind::TouchMove,
                         Screen::FlipY(platform::Lerp(from, to, static_cast<float>(move) / moves)));
        Step();
    }
    Input::PostTouch(TouchKind::TouchUp, Screen::FlipY(to));
    Step();
}

void Driver::Type(std::string_view text) {
    // Typing does not pick an input: the caller has to tap one first.
    if (!platform::ui::Stage::Instance().Focus()) Fail("No input has the focus");
    Input::PostText(std::string(text));
    Step();
}

void Driver::PressBack() {
    Input::PostKey(platform::Key::Escape);
    Step();
}

void Driver::WaitForAd() {
    WaitUntil("an ad", [&] { return Sdk().Overlay().IsCardShowing(); });
}

void Driver::WaitForAdOutcome() {
    WaitUntil("the ad to end", [&] { return !Sdk().Overlay().IsCardShowing(); });
    for (int frame = 0; frame < kAdOutcomeFrames; ++frame) Step();
}

// The ad has to be seen first: WaitForAdOutcome alone would take the time before it appears for
// its end.
void Driver::WatchAd() {
    WaitForAd();
    WaitForAdOutcome();
}

void Driver::CloseAdEarly() {
    WaitForAd();
    // Flipped here because Drag flips its points again on their way to the input.
    TapAt(Screen::FlipY(sandbox::SdkOverlay::CloseButtonPosition()));
    WaitForAdOutcome();
}

bool Driver::IsOpen(std::string_view screen) const { return FindScreenRoot(screen) != nullptr; }

// A path without a slash gives the screen's root; null when the screen is not open.
Widget* Driver::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    Panel* root = FindScreenRoot(path.substr(0, slash));
    return root && slash != std::string_view::npos ? root->FindPath(path.substr(slash + 1)) : root;
}

Widget& Driver::Get(std::string_view path) const {
    if (Widget* widget = Find(path)) return *widget;
    Fail(Format("There is no {0}", path));
}

bool Driver::IsShown(std::string_view path) const {
    const Widget* widget = Find(path);
    return widget && widget->IsShownOnStage();
}

std::vector<std::string> Driver::OpenScreens() const {
    std::vector<std::string> names;
    for (const auto& screen : banyox::UIMgr::Instance().ExistDynamicUIs()) names.push_back(screen->uiName);
    return names;
}

std::string Driver::Tree() const {
    std::string lines;
    for (const auto& screen : banyox::UIMgr::Instance().ExistDynamicUIs()) {
        lines += screen->uiName + "\n";
        // A hidden screen is listed by its name alone.
        if (screen->baseUI->IsShown()) PrintWidgets(*screen->baseUI, screen->uiName, lines);
    }
    return lines;
}

void Driver::Shot(const std::filesystem::path& file) { platform::Graphics::Capture().SavePng(file); }

bool RunInOwnProcess(const std::function<bool()>& work) {
    // The child gets a copy of what is still buffered, which would otherwise be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw platform::Error("Cannot start another process");
    if (child == 0) {
        bool succeeded = false;
        // An exception that left this block would carry the child on into the caller's code, as a
        // second copy of the parent.
        try {
            succeeded = work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // _exit writes out no buffers, so what the work printed has to be flushed by hand.
        std::fflush(nullptr);
        _exit(succeeded ? 0 : 1);
    }
    int status = 0;
    // A child ended by a signal counts as failed, like one that exits with 1.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace drive
