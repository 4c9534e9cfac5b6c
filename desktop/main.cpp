// Tarvok in a desktop window.
#include <cstdio>
#include <memory>
#include <optional>

#include "desktop/phone.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/device/preference_store.h"
#include "platform/device/window.h"
#include "platform/net/network.h"
#include "sandbox/server/hosts/embedded_server.h"

namespace {

// Gives the exit status.
int Play(const desktop::LaunchOptions& options) {
    // Comes first because it settles the data folder, on which ServerFolder depends, and the
    // screen's resolution. As the first local it is also destroyed last.
    desktop::Phone phone(options);
    const auto window = platform::Window::Open("Tarvok");
    std::unique_ptr<platform::AudioDevice> sound = platform::OpenAudioDevice();
    // Asked before the move below, which leaves `sound` empty.
    if (sound->IsSilent()) std::fputs("tarvok: no sound device was found, so the game plays without sound\n", stderr);
    platform::Audio::Attach(std::move(sound));
    std::optional<sandbox::EmbeddedServer> localServer;
    // Without an address the game plays against a server in this process. It is destroyed only
    // when Play returns, so it still answers during QuitGame.
    if (options.server.empty()) localServer.emplace(desktop::Phone::ServerFolder());

    platform::Network::Instance().ReportConnections(
        [](const std::string& line) { std::fprintf(stderr, "tarvok: %s\n", line.c_str()); });
    phone.LaunchGame(localServer ? localServer->Url() : options.server);
    platform::RunFrames(*window);
    phone.QuitGame();
    // What was not saved has been said, with its cause, as the store was freed.
    return platform::PreferenceStore::WereChangesLost() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::LaunchOptions options;
    // Tests whether there is a status, not its value, so the 0 that --help gives ends the program
    // as well.
    if (const auto status = desktop::ParseCommandLine(argc, argv, "Tarvok, a knife-throwing game.", options))
        return *status;
    try {
        return Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvok: %s\n", error.what());
        return 1;
    }
}
