#include "tools/drive/gallery/gallery.h"

#include <cstdio>

#include "platform/base/files.h"
#include "platform/base/time.h"

namespace drive {
namespace {

constexpr int64_t kGalleryTime = 1781524800;  // Monday 2026-06-15, 12:00 UTC.

GalleryScenes AllScenes() {
    GalleryScenes all;
    for (const GalleryScenes& scenes : {
             AppScenes(),
             LobbyScenes(),
             BattleScenes(),
             WorldScenes(),
             ShopScenes(),
             SocialScenes(),
             RaffleScenes(),
             SeasonScenes(),
             DeveloperScenes(),
             RedeemScenes(),
         }) {
        all.insert(all.end(), scenes.begin(), scenes.end());
    }
    return all;
}

bool RunScene(const GalleryScene& scene, DriverOptions options, const GalleryRun& run) {
    const platform::TempFolder data;
    options.launch.dataDir = data.Path();
    const auto play = [&] {
        platform::WallClock::SetStepped(kGalleryTime);
        Studio studio(options, run.folder ? std::optional(*run.folder / scene.name) : std::nullopt);
        scene.run(studio);
        return !studio.HasErrors();
    };
    return RunInOwnProcess([&] { return run.around ? run.around(scene, play) : play(); });
}

}  // namespace

Studio::Studio(DriverOptions driverOptions, std::optional<std::filesystem::path> namePrefix)
    : options(std::move(driverOptions)), namePrefix_(std::move(namePrefix)) {
    options.seed = options.seed.value_or(1);
    options.rules.interstitialPercent = 0;
    options.rules.newPlayer.diamonds = 1280;
    options.rules.newPlayer.cash = 3.4;
}

Driver& Studio::Start() {
    Driver& driver = Launch();
    driver.WaitForStart();
    return driver;
}

void Studio::Shot(std::string_view state, double settleSeconds) {
    driver_.value().Run(settleSeconds);
    if (!namePrefix_) return;
    driver_->Shot(platform::Format("{0}{1}{2}.png", namePrefix_->string(), state.empty() ? "" : "-", state));
}

bool RunGallery(const DriverOptions& options, const GalleryRun& run, std::string_view only) {
    GalleryScenes scenes = AllScenes();
    std::erase_if(scenes, [only](const GalleryScene& scene) { return !scene.name.starts_with(only); });
    if (scenes.empty()) throw platform::Error(platform::Format("No scene's name begins with \"{0}\"", only));

    if (run.folder) std::filesystem::create_directories(*run.folder);
    bool allSucceeded = true;
    for (const GalleryScene& scene : scenes) {
        const bool succeeded = RunScene(scene, options, run);
        if (run.report) run.report(scene, succeeded);
        allSucceeded &= succeeded;
    }
    return allSucceeded;
}

bool SaveGallery(const DriverOptions& options, const std::filesystem::path& folder, std::string_view only) {
    const auto report = [](const GalleryScene& scene, bool succeeded) {
        std::puts(platform::Format("{0} {1}", succeeded ? "saved " : "FAILED", scene.name).c_str());
    };
    return RunGallery(options, {.folder = folder, .report = report}, only);
}

}  // namespace drive
