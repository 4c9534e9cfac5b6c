// The command-line options that `tarvok` and `tarvok-drive` share.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/screen.h"

namespace CLI {
class App;
}

namespace desktop {

struct LaunchOptions {
    std::filesystem::path dataDir;  // Empty: the platform's own data folder.
    std::string server;             // Empty: the local stand-in.
    int width = platform::Screen::kDesignWidth;
    int height = platform::Screen::kDesignHeight;
    bool debug = false;
};

// Fills `options`, and whatever `addMore` declares. Gives the exit status when the program should end here: after
// --help, or after one line about a bad option or a data folder that cannot be used. The data folder, the one given
// or the platform's own, is created if it is missing.
std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description, LaunchOptions& options,
                                    const std::function<void(CLI::App&)>& addMore = {});

}  // namespace desktop
