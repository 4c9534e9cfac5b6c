// A player without a game, for tests: speaks to the server's core directly and is answered at once.
//
//     ScriptedPlayer guest(server, "guest's phone");
//     guest.Login();
//     guest.Ask("invited", Json::Object{{"code", server.InviteCode(1)}});
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "sandbox/server/game_server.h"

namespace sandbox {

class ScriptedPlayer {
public:
    // The same device id finds the same account again. The server must outlive the player.
    ScriptedPlayer(GameServer& server, std::string deviceId);
    ~ScriptedPlayer();

    // Sends "C2S_<name>" and returns the whole first message that follows; null when none does.
    Json Ask(const std::string& name, const Json& data = {});
    // Logs in as the game does, with `overrides` merged into the payload.
    Json Login(const Json& overrides = Json::Object());

    // The messages that came since the last call and were not returned by Ask, in order.
    std::vector<Json> TakePushes();

private:
    GameServer& server_;
    std::string deviceId_;
    std::mutex mutex_;
    std::vector<Json> inbox_;
    ConnectionId id_;
};

}  // namespace sandbox
