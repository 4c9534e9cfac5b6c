// A server in memory with small tables, and one player logged in to it.
#pragma once

#include <gmock/gmock.h>

#include "sandbox/server/hosts/scripted_player.h"
#include "tests/support/support.h"

namespace platform {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

}  // namespace platform

namespace sandbox {

inline constexpr const char* kTestTables = R"({
    "AppCommon": [{"id": 1, "staticValue": 500}],
    "Common": [{"id": 5, "staticValue": "200"}],
    "CheckIn": [{"id": 1, "reward": 10}, {"id": 2, "reward": 20}, {"id": 3, "reward": 30}]
})";

inline ServerOptions TestOptions(std::filesystem::path dataDir = {}) {
    return {.dataDir = std::move(dataDir), .settings = GameSettings(kTestTables), .seed = 1};
}

inline Json operator""_json(const char* text, std::size_t size) { return Json::Parse({text, size}); }

// The answer's data. Fails the test when the request was refused.
inline Json Granted(const Json& answer) {
    EXPECT_EQ(answer["err"], "") << answer["type"].Dump();
    return answer["data"];
}

inline std::string Refused(const Json& answer) { return answer["err"].AsText(); }

inline std::vector<std::string> TypesOf(const std::vector<Json>& messages) {
    std::vector<std::string> types;
    for (const Json& message : messages) types.push_back(message["type"].AsText());
    return types;
}

class ServerTest : public testing::Test {
protected:
    static constexpr PlayerId kAnna = 1;
    static constexpr PlayerId kBen = 2;

    // A second player, who has entered Anna's code.
    void InviteBen() {
        ben.Login();
        Granted(ben.Ask("invited", Json::Object{{"code", server.InviteCode(kAnna)}}));
    }

    GameServer server{TestOptions()};
    ScriptedPlayer anna{server, "anna's phone"};
    ScriptedPlayer ben{server, "ben's phone"};
    const Json login = Granted(anna.Login());
};

}  // namespace sandbox
