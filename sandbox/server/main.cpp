// tarvok-server: the local game server by itself, so that several players can share it.

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <iostream>
#include <optional>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/log_file.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/hosts/socket_host.h"

namespace {

// Exit status when --data-dir can't be used; a failure after that check ends with 1.
constexpr int kBadOptionStatus = 2;

// "host:port", where an IPv6 host stands in brackets.
void ReadAddress(std::string_view address, sandbox::ListenOptions& options) {
    // The last colon splits, so those inside an IPv6 host stay with it: "[::1]:8006" gives port
    // 8006 and host "::1". With no colon, npos + 1 wraps to 0 and the whole text is read as a
    // port, which the npos test below still refuses.
    const std::size_t colon = address.rfind(':');
    const std::string_view port = address.substr(colon + 1);
    // Parsing into a 16-bit port refuses 70000 as out of range, and comparing the end refuses
    // trailing text such as "80x".
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), options.port);
    if (colon == 0 || colon == std::string_view::npos || error != std::errc() || end != port.data() + port.size()) {
        throw platform::Error("--listen takes HOST:PORT, such as 127.0.0.1:8006");
    }
    const std::string_view host = address.substr(0, colon);
    options.host = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

void ServeUntilInterrupted(const std::string& dataDir, const sandbox::ListenOptions& options) {
    // Blocked before the host's thread starts, so that they can only arrive at sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the host, so destroyed after it: the host's thread has ended by the time the
    // server goes.
    sandbox::GameServer server({.dataDir = dataDir});
    const sandbox::SocketHost host(server, options);
    // Url gives the port really bound, which matters when port 0 was asked for.
    std::cout << "Listening on " << host.Url() << " (play money: nothing is paid out)" << std::endl;

    int received = 0;
    // Blocks until either signal arrives; returning then stops the host and the server through
    // their destructors.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    std::string address, dataDir, certificate, privateKey;
    CLI::App app("The local game server of Tarvok");
    app.add_option("--listen", address, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->required();
    app.add_option("--data-dir", dataDir, "The folder of the players' data")->type_name("DIR")->required();
    CLI::Option* cert =
        app.add_option("--cert", certificate, "A PEM certificate: speak wss in place of ws")->type_name("FILE");
    // Each option needs the other, so a certificate without its key, or the reverse, is refused
    // while parsing.
    CLI::Option* key =
        app.add_option("--key", privateKey, "The certificate's private key")->type_name("FILE")->needs(cert);
    cert->needs(key);
    CLI11_PARSE(app, argc, argv);
    std::string refusal;
    if (dataDir.empty()) {
        refusal = "--data-dir takes a folder";
    } else if (const std::string why = platform::PrepareSaveFolder(dataDir); !why.empty()) {
        refusal = "cannot save in " + dataDir + ": " + why;
    }
    if (!refusal.empty()) {
        std::cerr << "tarvok-server: " << refusal << '\n';
        return kBadOptionStatus;
    }

    try {
        // Claimed before anything in it is touched, so that a second server leaves the first one's files alone.
        const std::optional<platform::FolderClaim> claim = platform::FolderClaim::Take(dataDir);
        // The claim is held until the try block ends, so it outlasts both the log file and the
        // server.
        if (!claim) {
            std::cerr << "tarvok-server: another Tarvok server or game is already using " << dataDir
                      << "; stop it, or give another --data-dir\n";
            return 1;
        }
        const platform::LogFile logFile(dataDir, "tarvok-server");
        sandbox::ListenOptions options{.certificate = certificate, .privateKey = privateKey};
        ReadAddress(address, options);
        ServeUntilInterrupted(dataDir, options);
    } catch (const std::exception& failure) {
        std::cerr << "tarvok-server: " << failure.what() << '\n';
        return 1;
    }
}
