// The gallery: a picture of every screen in each of its main states. A scene is one short run of the game, in a
// process and on a data folder of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/drive/driver.h"

namespace drive {

class Studio {
public:
    Studio(DriverOptions driverOptions, std::filesystem::path namePrefix);

    // Change these, and any screen switch, before launching. The player starts with believable balances.
    DriverOptions options;

    Driver& Launch() { return driver_.emplace(options); }
    // Launches and runs until the lobby is open.
    Driver& Start();
    // Lets the screen settle for that long, then saves "<scene>.png" or "<scene>-<state>.png".
    void Shot(std::string_view state = {}, double settleSeconds = 1);

    bool HasErrors() const { return !driver_ || !driver_->errors.empty(); }

private:
    std::filesystem::path namePrefix_;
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

// Runs the scenes whose name begins with `only`. False when one of them failed or logged an error.
bool SaveGallery(const DriverOptions& options, const std::filesystem::path& folder, std::string_view only = {});

}  // namespace drive
