#include "desktop/phone.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "framework/net/net_const.h"
#include "game/app/launch/main_launcher.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/log_file.h"
#include "platform/scene/engine.h"

namespace desktop {
namespace {

using platform::Folders;

constexpr std::string_view kLogName = "tarvok";

// The system drops the lock with the process, however that ends.
int LockFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw platform::Error("Cannot open the data folder " + folder.string());
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
    close(descriptor);
    throw platform::Error("Another Tarvok is already running on " + folder.string() + "; close it, or give --data-dir");
}

}  // namespace

Phone::Phone(const LaunchOptions& options, sandbox::SdkSettings sdkSettings) {
    if (!options.dataDir.empty()) Folders::SetData(std::filesystem::absolute(options.dataDir));
    folderLock_ = LockFolder(Folders::Data());
    logFile_ = std::make_unique<platform::LogFile>(Folders::Data(), kLogName);
    platform::Log::SetVerbose(options.debug);
    platform::Screen::SetResolution(options.width, options.height);
    sdkSettings.debug = options.debug;
    sdk_ = sandbox::DesktopSdk::Install(std::move(sdkSettings));
}

Phone::~Phone() {
    logFile_ = nullptr;
    close(folderLock_);
}

void Phone::LaunchGame(const std::string& serverUrl) {
    banyox::NetConst::WebSocketUrlOverride = serverUrl;
    tarvok::MainLauncher::Main();
}

void Phone::QuitGame() { platform::Engine::Shutdown(); }

std::filesystem::path Phone::ServerFolder() { return Folders::Data() / "server"; }

}  // namespace desktop
