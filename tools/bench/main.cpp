// tarvok-bench: measures the game, and prints one "name value" line a figure. Each run of the game has a process of
// its own. Time the release build, on an idle machine.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string_view>

#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/knife/knife.h"
#include "game/gameplay/knife/knife_system.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "platform/base/files.h"
#include "platform/base/time.h"
#include "platform/device/memory_use.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "tests/support/allocations.h"
#include "tools/bench/first_openings.h"
#include "tools/bench/floor.h"
#include "tools/bench/hitches.h"
#include "tools/drive/play.h"
#include "tools/drive/start_level.h"

namespace bench {
namespace {

using drive::Driver;
using platform::Engine;
using platform::FramePhase;
using platform::Graphics;
using Clock = std::chrono::steady_clock;

constexpr int kBusyLevel = 40;
// Both the number of frames sampled and the most that FramesFromTouchToMotion waits.
constexpr int kTimedFrames = 240;

void Print(const char* name, double value) { std::printf("%s %.4g\n", name, value); }

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so the caller's samples keep their order. The rank is rounded down: of 240
// samples, a share of 0.99 gives index 236, the fourth largest. With no samples, at() throws.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

double ResidentMegabytes() { return static_cast<double>(platform::MemoryUse::Now().resident) / (1 << 20); }

// The wait for the GPU is inside the span; otherwise part of this frame's work would fall into the
// next one's time. Needs a current OpenGL context.
double FrameMilliseconds(const std::function<void()>& frame) {
    const auto start = Clock::now();
    frame();
    FinishDrawing();
    return MillisecondsSince(start);
}

// Times every frame from its first phase to its last.
struct FrameTimer final : platform::Object {
    FrameTimer() {
        Engine::Join(FramePhase::Begin, Bind(this, [this] { start = Clock::now(); }));
        Engine::Join(FramePhase::Cleanup, Bind(this, [this] {
                         if (isOn) samples.push_back(MillisecondsSince(start));
                     }));
    }

    bool isOn = true;
    Clock::time_point start;
    std::vector<double> samples;
};

// The options hold only the folder's path, so the folder has to outlive the driver built from
// them.
drive::DriverOptions OptionsFor(const platform::TempFolder& folder) {
    platform::WallClock::SetStepped(platform::WallClock::UnixSeconds());
    drive::DriverOptions options;
    options.launch.dataDir = folder.Path();
    options.seed = 1;
    options.rules.interstitialPercent = 0;
    return options;
}

// Both ends are included: 11 and 20 play ten levels.
void WinLevels(Driver& game, int first, int last) {
    for (int level = first; level <= last; ++level) {
        // A full key bar would put the chests between the levels.
        tarvok::LevelDataCtrl::Instance().SetCurrentKeyCount(0);
        drive::StartLevel(level);
        drive::PlayWin(game);
        game.Run(0.5);
    }
}

// Counts the steps from the posted touch until the knife's height changes at all: 1 if the very
// next step moves it, kTimedFrames if it never moves. The second run beforehand lets the knife
// come to rest, since any drift would pass for an answer to the touch.
int FramesFromTouchToMotion(Driver& game) {
    game.Run(1);
    const platform::SceneObject& knife = *tarvok::GameCtrl::Instance().knifeSystem->KnifeInHand().sceneObject;
    const float rest = knife.Position().y;
    platform::Input::PostTouch(platform::InputEvent::Kind::TouchDown, platform::Screen::Size() / 2.f);
    int frames = 0;
    for (; knife.Position().y == rest && frames < kTimedFrames; ++frames) game.Step();
    // Only posted: no step follows here, so the caller's next one takes it in.
    platform::Input::PostTouch(platform::InputEvent::Kind::TouchUp, platform::Screen::Size() / 2.f);
    return frames;
}

void MeasureLogic() {
    const platform::TempFolder folder;
    FrameTimer timer;
    // The process's CPU time, not the time that passes, so waiting costs nothing. It is read
    // before the driver is built, and so the figure includes the launch.
    const std::clock_t launch = std::clock();
    Driver game(OptionsFor(folder));
    game.WaitForStart();
    Print("start_cpu_ms", 1000.0 * static_cast<double>(std::clock() - launch) / CLOCKS_PER_SEC);

    // Drops the frames of the start, which have a figure of their own.
    timer.samples.clear();
    WinLevels(game, 1, 10);
    Print("update_p99_ms", Percentile(timer.samples, 0.99));
    // From here on the samples stop growing, so they add nothing to the memory growth measured
    // next.
    timer.isOn = false;

    // Twenty levels come before the first reading, so what the game loads once and keeps is mostly
    // in it already. Going from 100 MB to 103 MB after level 200 prints 3.
    WinLevels(game, 11, 20);
    const double early = ResidentMegabytes();
    WinLevels(game, 21, 200);
    Print("rss_growth_percent", 100 * (ResidentMegabytes() / early - 1));

    drive::StartLevel(1);
    Print("tap_to_motion_frames", FramesFromTouchToMotion(game));
}

// The game in a window, as far as its lobby.
struct DrawnGame {
    DrawnGame() {
        // As a display would: frames left to queue up in the driver would count as the game's memory.
        Engine::Join(FramePhase::Cleanup, platform::Bind(&FinishDrawing));
        game.WaitForStart();
    }

    // Works on a copy of the options; static because it is called while the members are still
    // being built.
    static drive::DriverOptions Drawn(drive::DriverOptions options) {
        options.isDrawn = true;
        return options;
    }

    // Must stay above the driver: members are built in this order and destroyed in reverse, and
    // the driver needs the folder at both ends.
    platform::TempFolder folder;
    Driver game{Drawn(OptionsFor(folder))};
};

void PrintHitches() {
    const Hitches hitches = MeasureHitches();
    Print("hitch_frames", hitches.frames);
    Print("hitch_max_ms", hitches.slowestMs);
    std::fprintf(stderr, "hitches: %d of %d frames from the lobby on\n", hitches.frames, hitches.framesTimed);
}

void MeasureFirstOpenings() {
    const FirstOpening slowest = SlowestFirstOpening();
    Print("screen_open_max_ms", slowest.milliseconds);
    std::fprintf(stderr, "screen_open_max_ms: %s in the scene %s, %.3g ms over %d frames\n", slowest.screen.c_str(),
                 slowest.scene.c_str(), slowest.milliseconds, slowest.frames);
}

// Filled from the file that MeasureFloor writes in another process.
struct Floor {
    double milliseconds = 0;
    double megabytes = 0;
};

void MeasureDrawing(const Floor& floor) {
    DrawnGame drawn;
    Driver& game = drawn.game;
    WinLevels(game, 1, 10);
    Print("rss_over_floor_mb", ResidentMegabytes() - floor.megabytes);

    // Busy: the frames just after each knife lands, with its dust, flash and shake.
    tarvok::LevelDataCtrl::Instance().SetCurrentKeyCount(0);
    drive::StartLevel(kBusyLevel);
    std::vector<double> frames;
    int drawCalls = 0;
    // Five knives of 24 frames give 120 samples. The steps that StickKnife takes itself are not
    // among them.
    for (int knife = 0; knife < 5; ++knife) {
        drive::StickKnife(game);
        for (int frame = 0; frame < 24; ++frame) {
            frames.push_back(FrameMilliseconds([&] { game.Step(); }));
            drawCalls = std::max(drawCalls, Graphics::DrawCalls());
        }
    }
    Print("floor_frame_ms", floor.milliseconds);
    // A ratio of 2 means that the median busy frame takes twice as long as the bare SDL one.
    Print("frame_ratio", Percentile(frames, 0.5) / floor.milliseconds);
    Print("draw_calls", drawCalls);

    // Lets the last knife's effects die down, since the frames counted next are meant to be idle.
    game.Run(3);
    std::vector<double> allocations;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        allocations.push_back(static_cast<double>(test::CountAllocations([&] { game.Step(); })));
    }
    // The median, so a burst in fewer than half of the frames does not show.
    Print("idle_frame_allocations", Percentile(allocations, 0.5));
}

// Runs in a process of its own, so the figures go back through a file: the median frame, then the
// memory, read while the window is still open. The stream is a temporary and closes at the end of
// its statement, before the process ends.
void MeasureFloor(const std::filesystem::path& results) {
    WithFloor([&](const std::function<void()>& drawFrame) {
        std::vector<double> frames;
        for (int frame = 0; frame < kTimedFrames; ++frame) frames.push_back(FrameMilliseconds(drawFrame));
        std::ofstream(results) << Percentile(frames, 0.5) << ' ' << ResidentMegabytes();
    });
}

// The work reports failure by throwing, which RunInOwnProcess turns into false.
bool Succeeds(const std::function<void()>& work) {
    return drive::RunInOwnProcess([&] {
        work();
        return true;
    });
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    const bool isHitchesOnly = argc == 2 && std::string_view(argv[1]) == "--hitches";
    // Anything but a lone --hitches ends here: asking for help exits with 0, a wrong argument with
    // 2.
    if (argc > 1 && !isHitchesOnly) {
        std::puts(
            "Usage: tarvok-bench [--hitches]\nMeasures the release build and prints one \"name value\" line a figure; "
            "the slowest screen's name and the slowest frames go to standard error. It takes a few minutes: run it on "
            "an idle machine. With --hitches, only the figures of the drawn first sitting.");
        return std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    // The same driver for the game and the floor, with no display and no waiting for one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 keeps a value that the environment already has, so a caller can pick another
    // driver. Both are set before the first fork, so every child inherits them.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    if (isHitchesOnly) return Succeeds(PrintHitches) ? 0 : 1;
    const platform::TempFolder scratch;
    const auto floorFile = scratch.Path() / "floor";
    // The floor has to be measured before MeasureDrawing, which divides by it. The first failure
    // stops the chain, and no later figure is printed.
    if (!Succeeds(MeasureLogic) || !Succeeds(MeasureFirstOpenings) || !Succeeds([&] { MeasureFloor(floorFile); }))
        return 1;
    Floor floor;
    // Read in the parent; the child that runs MeasureDrawing gets its copy through the fork.
    std::ifstream(floorFile) >> floor.milliseconds >> floor.megabytes;
    return Succeeds([&] { MeasureDrawing(floor); }) && Succeeds(PrintHitches) ? 0 : 1;
}
