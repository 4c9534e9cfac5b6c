#include "tools/drive/gallery/gallery.h"

#include <unistd.h>

#include <cstdio>
#include <map>

#include "platform/base/files.h"
#include "platform/base/time.h"

namespace drive {
namespace {

constexpr int64_t kGalleryTime = 1781524800;  // Monday 2026-06-15, 12:00 UTC.

// What a scene's process writes to standard error, held back until it is known whether the scene succeeded. Scenes
// stage the server's refusals on purpose, and the game logs each as an error; a scene that succeeded logged no other,
// so its output is dropped. That of a scene that failed, or that died, is shown in full.
class HeldErrors {
public:
    HeldErrors() : file_(std::tmpfile()) {
        if (!file_) throw platform::Error("Cannot make a temporary file for the scenes' errors");
    }
    ~HeldErrors() { std::fclose(file_); }
    HeldErrors(const HeldErrors&) = delete;

    // In the scene's process.
    void Hold() const {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }

    // In this one, once the scene's process has ended. The two share the file's offset.
    void Show() const {
        std::rewind(file_);
        char buffer[4096];
        for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
            std::fwrite(buffer, 1, read, stderr);
    }

private:
    std::FILE* file_;
};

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
    const auto work = [&] { return run.around ? run.around(scene, play) : play(); };
    // The whole log goes to the terminal with --debug, as the game's does.
    if (options.launch.debug) return RunInOwnProcess(work);
    const HeldErrors errors;
    const bool succeeded = RunInOwnProcess([&] { return errors.Hold(), work(); });
    if (!succeeded) errors.Show();
    return succeeded;
}

// The pictures in a folder, by name, with the time each was written.
std::map<std::filesystem::path, std::filesystem::file_time_type> Pictures(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::filesystem::file_time_type> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") pictures.emplace(entry.path().filename(), entry.last_write_time());
    }
    return pictures;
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
    int scenes = 0;
    int failures = 0;
    const auto report = [&](const GalleryScene& scene, bool succeeded) {
        ++scenes;
        failures += succeeded ? 0 : 1;
        std::puts(platform::Format("{0} {1}", succeeded ? "saved " : "FAILED", scene.name).c_str());
        std::fflush(stdout);
    };
    std::filesystem::create_directories(folder);
    const auto before = Pictures(folder);
    const bool succeeded = RunGallery(options, {.folder = folder, .report = report}, only);

    int saved = 0;
    for (const auto& [name, written] : Pictures(folder)) {
        const auto old = before.find(name);
        saved += old == before.end() || old->second != written ? 1 : 0;
    }
    const auto count = [](int number, std::string_view thing) {
        return platform::Format("{0} {1}{2}", number, thing, number == 1 ? "" : "s");
    };
    const std::string failed = failures ? platform::Format("; {0} FAILED", count(failures, "scene")) : "";
    std::puts(platform::Format("{0} of {1} saved in {2}{3}", count(saved, "picture"), count(scenes, "scene"),
                               folder.string(), failed)
                  .c_str());
    return succeeded;
}

}  // namespace drive
