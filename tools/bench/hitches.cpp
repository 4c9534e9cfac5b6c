/*
 * Plays a scripted first sitting and times its frames, to count those that overrun a sixtieth of a
 * second. The driver hands each engine step to FrameLog::Step, which takes the total while
 * PhaseClock notes when the phases end. MeasureHitches changes the log's part as the script moves
 * on, so that a slow frame can be traced to its place in the script. At the end Report prints the
 * slowest frames and the totals are returned.
 */
#include "tools/bench/hitches.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/engine.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/hosts/socket_host.h"
#include "tools/bench/floor.h"
#include "tools/drive/play.h"
#include "tools/drive/session.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int kLevels = 10;
constexpr double kStaySeconds = 12;  // Longer than a picture may go unseen and stay on the device.
constexpr size_t kSlowestShown = 12;

using platform::FramePhase;

// PhaseClock::Since charges a phase with the time after those listed before it, so this has to be
// the order in which a frame runs them.
constexpr std::pair<FramePhase, const char*> kPhases[] = {
    {FramePhase::Begin, "begin"},         {FramePhase::FixedRoutines, "fixed"}, {FramePhase::Input, "input"},
    {FramePhase::Update, "update"},       {FramePhase::Routines, "routines"},   {FramePhase::Tweens, "tweens"},
    {FramePhase::Animation, "animation"}, {FramePhase::LateUpdate, "late"},     {FramePhase::Draw, "draw"},
    {FramePhase::EndOfFrame, "end"},      {FramePhase::Cleanup, "cleanup"},
};

struct Frame {
    double milliseconds = 0;
    // Counted from the first step, so the first frame logged has a higher number than 1 if others
    // came before the lobby.
    int number = 0;
    std::string part;
    std::string screens;
    std::string phases;  // Where the time went, in a slow frame.
};

// Notes the moment each phase of a frame ends, as far as the listeners that joined before it go.
class PhaseClock final : public platform::Object {
public:
    PhaseClock() {
        for (size_t i = 0; i < std::size(kPhases); ++i)
            platform::Engine::Join(kPhases[i].first, Bind(this, [this, i] { ends[i] = Clock::now(); }));
    }

    // With phases ending at 0.4, 0.5 and 3.1 ms after the start, only the third is named, with
    // 2.6. A phase that has not run still holds the time Step filled in; its difference is then
    // zero or less, and the max keeps the start from moving back.
    std::string Since(Clock::time_point start) const {
        std::string lines;
        for (size_t i = 0; i < std::size(kPhases); ++i) {
            const double milliseconds = std::chrono::duration<double, std::milli>(ends[i] - start).count();
            if (milliseconds >= 1) lines += platform::Format(" {0} {1:F1}", kPhases[i].second, milliseconds);
            start = std::max(start, ends[i]);
        }
        return lines;
    }

    std::array<Clock::time_point, std::size(kPhases)> ends{};
};

// Every frame that the game steps, from its first step to the end of its drawing, the GPU waited for.
class FrameLog {
public:
    void Step(const drive::Driver* game, const std::function<void()>& step) {
        // Joining at the first step puts the clock behind the listeners that have joined by then,
        // so their work counts in their phase.
        if (!phases_) phases_.emplace();
        const auto start = Clock::now();
        phases_->ends.fill(start);
        step();
        // The step may return with the GPU still at work, so the total is taken only after the
        // wait.
        const auto drawn = Clock::now();
        FinishDrawing();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++number_;
        // Stays on once the lobby has been seen, so the levels are logged too, as is the very
        // frame that first shows it.
        if (!isOn_ && game && game->IsShown("MainUI")) isOn_ = true;
        if (isOn_) frames.push_back({milliseconds, number_, part, ""});
        // The total is already fixed here, so gathering these notes does not lengthen the frame
        // they describe.
        if (isOn_ && milliseconds > kFrameBudgetMs && game) {
            frames.back().screens = platform::Join(game->OpenScreens(), " ");
            frames.back().phases =
                phases_->Since(start) +
                platform::Format(" gpu {0:F1}",
                                 std::chrono::duration<double, std::milli>(Clock::now() - drawn).count());
        }
    }

    std::vector<Frame> frames;
    std::string part = "start";

private:
    int number_ = 0;
    bool isOn_ = false;
    std::optional<PhaseClock> phases_;
};

void Report(const std::vector<Frame>& frames) {
    std::vector<Frame> slowest = frames;
    std::ranges::sort(slowest, std::ranges::greater{}, &Frame::milliseconds);
    // Without the min, a run of fewer than twelve frames would be padded with empty ones.
    slowest.resize(std::min(slowest.size(), kSlowestShown));
    for (const Frame& frame : slowest) {
        // Only a frame over its budget notes its screens and where its time went.
        const std::string where = frame.phases.empty() ? "" : ": " + frame.screens + ";" + frame.phases;
        std::fprintf(stderr, "frame %d, %.3g ms, %s%s\n", frame.number, frame.milliseconds, frame.part.c_str(),
                     where.c_str());
    }
}

}  // namespace

Hitches MeasureHitches() {
    const platform::TempFolder folder;
    sandbox::Rules rules;
    rules.interstitialPercent = 0;
    sandbox::GameServer server({.dataDir = folder.Path() / "server", .seed = 1, .rules = rules});
    const sandbox::SocketHost host(server);

    FrameLog log;
    // Null while the driver is being built: a frame stepped then is counted but not logged. The
    // log and this pointer come before the driver because its step callback refers to both.
    drive::Driver* game = nullptr;
    drive::DriverOptions options;
    options.launch.dataDir = folder.Path() / "phone";
    // With an address given, the driver starts no server of its own and sleeps before each step,
    // so the sitting lasts as long as it would for a player.
    options.launch.server = host.Url();
    options.seed = 1;
    options.isDrawn = true;
    options.aroundStep = [&](const std::function<void()>& step) { log.Step(game, step); };
    drive::Driver driver(options);
    game = &driver;

    driver.WaitForStart();
    log.part = "levels";
    drive::PlayLevelsInARow(driver, kLevels,
                            {.before = [&](int level) { log.part = platform::Format("level {0}", level); }});
    log.part = "lobby buttons";
    drive::VisitLobbyButtons(driver);
    log.part = "lobby stay";
    driver.Run(kStaySeconds);
    log.part = "level after the stay";
    driver.Tap("MainUI/gh_gameStart");
    drive::PlayWin(driver);
    driver.Run(1);

    Report(log.frames);
    Hitches hitches;
    hitches.framesTimed = static_cast<int>(log.frames.size());
    for (const Frame& frame : log.frames) {
        if (frame.milliseconds > kFrameBudgetMs) {
            ++hitches.frames;
            hitches.slowestMs = std::max(hitches.slowestMs, frame.milliseconds);
        }
    }
    // With no frame over budget the slowest is still told: 14.2 ms, say, beside a count of 0.
    if (hitches.frames == 0) {
        for (const Frame& frame : log.frames) hitches.slowestMs = std::max(hitches.slowestMs, frame.milliseconds);
    }
    return hitches;
}

}  // namespace bench
