#include "tools/bench/first_openings.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <vector>

#include "framework/core/ui/ui_mgr.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/render/graphics.h"
#include "tools/bench/floor.h"
#include "tools/drive/gallery/gallery.h"

namespace bench {
namespace {

using banyox::BaseUI;
using platform::Engine;
using platform::FramePhase;
using platform::Handle;
using Clock = std::chrono::steady_clock;

// Drawing every frame of a two-minute wait for a raffle's draw would take most of the bench's time. A screen that
// opens in such a wait is charged a whole long frame, which can only make it look slower.
constexpr double kLongWaitFrameSeconds = 0.25;

// Watches one run of the game and times each screen's first opening in it: the frames from the one in which the
// screen first appears up to and including the first that draws it, the drawing finished. The moment the screen is
// asked for cannot be seen, so the whole of the frame in which it appears counts, which is a little more than the
// screen's own work. A frame is timed from the end of the one before, so that what comes between two frames (a screen
// opened straight from a scene, say) counts as well; the first frame from its beginning, since the launch comes
// before it. So the loading screen's figure is the game's first frame, and the lobby's the frame that brings it.
class FirstOpeningWatch final : public platform::Object {
public:
    FirstOpeningWatch() {
        Engine::Join(FramePhase::Begin, Bind(this, &FirstOpeningWatch::OnBegin));
        Engine::Join(FramePhase::Draw, Bind(this, &FirstOpeningWatch::OnDraw));
        Engine::Join(FramePhase::Cleanup, Bind(this, &FirstOpeningWatch::OnCleanup));
    }

    std::vector<FirstOpening> timed;

private:
    struct Waiting {
        Handle<BaseUI> screen;
        FirstOpening opening;
        bool isDrawn = false;
    };

    void NoticeNewScreens() {
        for (const Handle<BaseUI>& screen : banyox::UIMgr::Instance().ExistDynamicUIs()) {
            if (screen && seen_.insert(screen->uiName).second) waiting_.push_back({screen, {.screen = screen->uiName}});
        }
    }

    void OnBegin() {
        if (!frameStart_) frameStart_ = Clock::now();
    }

    // Nothing changes the screens while the frame is drawn, so what is shown in this phase is what the frame draws.
    void OnDraw() {
        NoticeNewScreens();
        if (!platform::Graphics::IsDrawing()) return;
        for (Waiting& waiting : waiting_) {
            waiting.isDrawn = waiting.screen && waiting.screen->baseUI && waiting.screen->baseUI->IsShownOnStage();
        }
    }

    void OnCleanup() {
        if (platform::Graphics::IsDrawing()) FinishDrawing();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - *frameStart_).count();
        // One that appeared after the drawing waits for the next frame's.
        NoticeNewScreens();
        for (Waiting& waiting : waiting_) {
            waiting.opening.milliseconds += milliseconds;
            ++waiting.opening.frames;
            if (waiting.isDrawn) timed.push_back(waiting.opening);
        }
        // One that has gone without being drawn is no opening that a player saw.
        std::erase_if(waiting_, [](const Waiting& waiting) {
            return waiting.isDrawn || !waiting.screen || !waiting.screen->baseUI;
        });
        frameStart_ = Clock::now();
    }

    std::optional<Clock::time_point> frameStart_;
    std::set<std::string> seen_;
    std::vector<Waiting> waiting_;
};

// A line a screen: milliseconds, frames, screen, scene.
void Append(const std::filesystem::path& file, std::string_view scene, const std::vector<FirstOpening>& openings) {
    std::ofstream lines(file, std::ios::app);
    for (const FirstOpening& opening : openings) {
        lines << opening.milliseconds << ' ' << opening.frames << ' ' << opening.screen << ' ' << scene << '\n';
    }
}

std::vector<FirstOpening> Read(const std::filesystem::path& file) {
    std::vector<FirstOpening> openings;
    std::ifstream lines(file);
    for (FirstOpening opening; lines >> opening.milliseconds >> opening.frames >> opening.screen >> opening.scene;) {
        openings.push_back(opening);
    }
    return openings;
}

}  // namespace

FirstOpening SlowestFirstOpening() {
    const platform::TempFolder scratch;
    const auto results = scratch.Path() / "openings";
    drive::DriverOptions options;
    options.isDrawn = true;
    options.longWaitFrameSeconds = kLongWaitFrameSeconds;
    const drive::GalleryRun run{
        .around =
            [&](const drive::GalleryScene& scene, const std::function<bool()>& play) {
                FirstOpeningWatch watch;
                const bool succeeded = play();
                Append(results, scene.name, watch.timed);
                return succeeded;
            },
        .report =
            [](const drive::GalleryScene& scene, bool succeeded) {
                if (!succeeded) std::fprintf(stderr, "The scene %s failed\n", std::string(scene.name).c_str());
            },
    };
    if (!drive::RunGallery(options, run)) throw platform::Error("A scene failed, so not every screen was timed");

    const std::vector<FirstOpening> openings = Read(results);
    if (openings.empty()) throw platform::Error("No screen was drawn");
    return *std::ranges::max_element(openings, {}, &FirstOpening::milliseconds);
}

}  // namespace bench
