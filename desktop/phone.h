// The phone that the game believes it runs on: a data folder, a screen and the SDK.
#pragma once

#include <filesystem>
#include <string>

#include "desktop/launch_options.h"
#include "platform/base/files.h"
#include "platform/base/log_file.h"
#include "sandbox/sdk/desktop_sdk.h"

namespace desktop {

class Phone {
public:
    // Throws an error for the player when another game is using the data folder; nothing in it has been touched then.
    explicit Phone(const LaunchOptions& options, sandbox::SdkSettings sdkSettings = {});
    ~Phone();
    Phone(const Phone&) = delete;

    // Makes the engine's first call into the game, which will connect to that address.
    void LaunchGame(const std::string& serverUrl);
    // Announces the quit, so that the game's last saves go out. The server must still be there.
    void QuitGame();

    sandbox::DesktopSdk& Sdk() const { return *sdk_; }
    // Where the local server keeps this phone's accounts.
    static std::filesystem::path ServerFolder();

private:
    // Held until the log file and the rest have gone.
    platform::FolderClaim folderClaim_;
    std::unique_ptr<platform::LogFile> logFile_;
    platform::Handle<sandbox::DesktopSdk> sdk_;
};

}  // namespace desktop
