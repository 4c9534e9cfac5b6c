// The server for tests and the driver: no thread and no port. Once one is made, every WebSocket of
// the program connects to it, whatever its host, and every web request is answered by it. Answers
// arrive on the next frame, and a run is repeatable.
#pragma once

#include <memory>

#include "sandbox/server/game_server.h"

namespace sandbox {

class InProcessServer {
public:
    // Make it before anything connects. It keeps the network until the engine shuts down.
    explicit InProcessServer(ServerOptions options = {});

    GameServer& Core() { return *server_; }
    GameServer* operator->() { return server_.get(); }

private:
    // Shared with the sockets, which may be closed later than this is destroyed.
    std::shared_ptr<GameServer> server_;
};

}  // namespace sandbox
