// The gallery: a picture of every screen in each of its main states. A scene is one short run of the game, in a
// process and on a data folder of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/drive/driver.h"

namespace drive {

class Studio {
public:
    // Without a `namePrefix` no picture is saved, and a shot only lets its screen settle.
    Studio(DriverOptions driverOptions, std::optional<std::filesystem::path> namePrefix);

    // Change these, and any screen switch, before launching. The player starts with believable balances.
    DriverOptions options;

    Driver& Launch() { return driver_.emplace(options); }
    // Launches and runs until the lobby is open.
    Driver& Start();
    // Lets the screen settle for that long, then saves "<scene>.png" or "<scene>-<state>.png".
    void Shot(std::string_view state = {}, double settleSeconds = 1);

    bool HasErrors() const { return !driver_ || !driver_->Errors().empty(); }

private:
    std::optional<std::filesystem::path> namePrefix_;
    std::optional<Driver> driver_;
};

struct GalleryScene {
    std::string_view name;
    void (*run)(Studio& studio);
};
using GalleryScenes = std::vector<GalleryScene>;

GalleryScenes AppScenes();
GalleryScenes LobbyScenes();
GalleryScenes BattleScenes();
GalleryScenes WorldScenes();
GalleryScenes ShopScenes();
GalleryScenes SocialScenes();
GalleryScenes RaffleScenes();
GalleryScenes SeasonScenes();
GalleryScenes DeveloperScenes();
GalleryScenes RedeemScenes();

// How the scenes are run, besides being played.
struct GalleryRun {
    // Where the pictures go; with none, nothing is saved.
    std::optional<std::filesystem::path> folder;
    // Runs in the scene's own process and plays the scene by calling `play`, which is true when the scene succeeded;
    // so a caller can watch the scene's frames from there. With none, the scene is just played.
    std::function<bool(const GalleryScene& scene, const std::function<bool()>& play)> around;
    // Told, in this process, how each scene went, as soon as it has.
    std::function<void(const GalleryScene& scene, bool succeeded)> report;
};

// Runs the scenes whose name begins with `only`. False when one of them failed or logged an error.
bool RunGallery(const DriverOptions& options, const GalleryRun& run, std::string_view only = {});
// Saves their pictures into `folder`, saying on standard output how each scene went.
bool SaveGallery(const DriverOptions& options, const std::filesystem::path& folder, std::string_view only = {});

}  // namespace drive
