// One request as its handler sees it: the payload, the player, the clock and the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/random.h"
#include "sandbox/server/account/account.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/rules.h"

namespace sandbox {

class GameSettings;

// What the server knows of the connection that a request came on.
struct Caller {
    bool isSecure = false;
    std::string httpOrigin{};
    std::optional<PlayerId> player{};
};

// A message that goes out unasked, after the answer.
struct Push {
    // Every connection of this player. Without one: every logged-in connection but the caller's.
    std::optional<PlayerId> to;
    std::string type;
    Json data;
};

struct Request {
    Database& db;
    Rules& rules;
    const GameSettings& settings;
    platform::RandomStream& random;
    const std::int64_t now;
    Caller caller;
    const Json data;
    std::vector<Push> pushes{};

    Account Player() const { return {db, caller.player.value()}; }

    // Members of the payload. One that is missing or of another type refuses the request.
    int Int(std::string_view name) const;
    double Number(std::string_view name) const;
    const std::string& Text(std::string_view name) const;
    // These read a missing or null member as false and as empty.
    bool Flag(std::string_view name) const;
    std::vector<std::string> Texts(std::string_view name) const;
};

// Returns the answer's `data`, or throws a Refusal.
using Handler = Json (*)(Request&);

[[noreturn]] void RefuseMalformed();

// A text member of a record; empty when it is missing or not a text.
std::string TextOrEmpty(const Json& record, std::string_view name);

}  // namespace sandbox
