/*
 * Sets up the surroundings the game expects, then starts and ends it. The constructor claims the
 * data folder, opens the log in it, and passes the debug flag and the resolution on before
 * installing the SDK. LaunchGame and QuitGame then mark the two ends of a run.
 */
#include "desktop/phone.h"

#include "framework/net/net_const.h"
#include "game/app/launch/main_launcher.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/log_file.h"
#include "platform/scene/engine.h"

namespace desktop {
namespace {

using platform::Folders;

constexpr std::string_view kLogName = "tarvok";

platform::FolderClaim ClaimDataFolder(const LaunchOptions& options) {
    // Has to precede the call to Data below, so that the claim, the log and the server folder all
    // use the chosen place.
    if (!options.dataDir.empty()) Folders::SetData(std::filesystem::absolute(options.dataDir));
    const std::filesystem::path folder = Folders::Data();
    std::optional<platform::FolderClaim> claim = platform::FolderClaim::Take(folder);
    // Throwing from the first member's initializer ends the construction before the log file is
    // opened.
    if (!claim) {
        throw platform::Error("Another Tarvok is already running on " + folder.string() +
                              "; close it, or give --data-dir");
    }
    return std::move(*claim);
}

}  // namespace

Phone::Phone(const LaunchOptions& options, sandbox::SdkSettings sdkSettings)
    : folderClaim_(ClaimDataFolder(options)), logFile_(std::make_unique<platform::LogFile>(Folders::Data(), kLogName)) {
    platform::Log::SetVerbose(options.debug);
    platform::Screen::SetResolution(options.width, options.height);
    // Replaces whatever debug value the caller's settings held.
    sdkSettings.debug = options.debug;
    sdk_ = sandbox::DesktopSdk::Install(std::move(sdkSettings));
}

Phone::~Phone() = default;

void Phone::LaunchGame(const std::string& serverUrl) {
    // Set before Main, so the address is in place when the game first connects.
    banyox::NetConst::WebSocketUrlOverride = serverUrl;
    tarvok::MainLauncher::Main();
}

void Phone::QuitGame() { platform::Engine::Shutdown(); }

std::filesystem::path Phone::ServerFolder() { return Folders::Data() / "server"; }

}  // namespace desktop
