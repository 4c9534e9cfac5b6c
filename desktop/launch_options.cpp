/*
 * Turns the command line into a LaunchOptions and decides whether the program may go on. While
 * CLI11 parses, plain values land directly in the caller's struct, and the size passes through
 * ReadSize. Once the parse succeeds, the data folder is prepared. An empty result means go on, and
 * a number is the status to exit with.
 */
#include "desktop/launch_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace desktop {
namespace {

// Differs from the 1 that main gives when a run fails, so a script can tell a refused start from a
// failed one.
constexpr int kBadOptionStatus = 2;
constexpr int kMinWidth = 180;
constexpr int kMaxHeight = 4096;

void ReadSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = platform::Split(text, 'x');
    const int width = platform::ParseNumber<int>(sides.front()).value_or(0);
    const int height = platform::ParseNumber<int>(sides.back()).value_or(0);
    // An unreadable side counts as 0 and fails here. A lone "720" yields the same number for front
    // and back, so the count is tested too. Since the height must exceed the width, two bounds are
    // enough: 720x1280 passes, 1280x720 and 720x720 do not.
    if (sides.size() != 2 || width < kMinWidth || height > kMaxHeight || height <= width) {
        throw CLI::ValidationError("--size", "give a portrait size such as 720x1280");
    }
    options.width = width;
    options.height = height;
}

// CLI11 takes a returned text as the reason for refusing the value, so an accepted address returns
// none.
std::string CheckServerUrl(const std::string& url) {
    return url.starts_with("ws://") || url.starts_with("wss://") ? "" : "the address must begin with ws:// or wss://";
}

// The folder that will be used, whichever it is, is made ready here, so that an unusable one ends the start in one
// line, before any file is touched.
std::optional<int> CheckDataFolder(const std::string& program, const std::filesystem::path& chosen) {
    std::filesystem::path folder;
    try {
        folder = chosen.empty() ? platform::Folders::DefaultData() : chosen;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.what());
        return kBadOptionStatus;
    }
    const std::string why = platform::PrepareSaveFolder(folder);
    if (why.empty()) return std::nullopt;
    std::fprintf(stderr, "%s: cannot save in %s: %s\n", program.c_str(), folder.c_str(), why.c_str());
    return kBadOptionStatus;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description, LaunchOptions& options,
                                    const std::function<void(CLI::App&)>& addMore) {
    CLI::App app(description, std::filesystem::path(argv[0]).filename());
    app.add_option("--data-dir", options.dataDir, "Where to keep saved data")->type_name("DIR");
    app.add_option("--server", options.server, "Play on this server instead of the local one")
        ->type_name("URL")
        ->check(CheckServerUrl);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); }, "The screen's size (720x1280)")
        ->type_name("WxH");
    app.add_flag("--debug", options.debug, "Run as a debug build: full log, log files and the log viewer");
    // Must come before the parse, or the added options would be refused as unknown.
    if (addMore) addMore(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", app.get_name().c_str(), error.what());
        return kBadOptionStatus;
    }
    return CheckDataFolder(app.get_name(), options.dataDir);
}

}  // namespace desktop
