// Puts a GameServer on a real port, on a thread of its own: the WebSocket, and the settings file over HTTP.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace sandbox {

class GameServer;

struct ListenOptions {
    // A name is heard on every address that it resolves to, such as both loopbacks for "localhost".
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  // 0 takes a port that is free on all of them.
    // PEM files. With a certificate the host speaks wss, without one ws.
    std::filesystem::path certificate{};
    std::filesystem::path privateKey{};
};

class SocketHost {
public:
    // Listening by the time it returns; throws an Error that says why when it can't.
    // The server must outlive the host.
    explicit SocketHost(GameServer& server, const ListenOptions& options = {});
    // Gives the open connections a moment to deliver their last frames, then stops.
    ~SocketHost();

    std::uint16_t Port() const;
    // The address for a client, such as "ws://127.0.0.1:40123/".
    std::string Url() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace sandbox
