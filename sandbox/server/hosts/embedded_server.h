// The server that the game starts for itself: ws on a free loopback port, on a thread of its own.
#pragma once

#include <filesystem>
#include <string>

#include "sandbox/server/game_server.h"
#include "sandbox/server/hosts/socket_host.h"

namespace sandbox {

class EmbeddedServer {
public:
    // Throws an Error with a message for the player when the folder is in use or can't be opened.
    explicit EmbeddedServer(const std::filesystem::path& dataDir)
        : server_({.dataDir = dataDir, .namesItsFolder = true}), host_(server_) {}

    std::string Url() const { return host_.Url(); }

private:
    GameServer server_;
    SocketHost host_;
};

}  // namespace sandbox
