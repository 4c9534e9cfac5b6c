// Which handler serves which request.
#pragma once

#include <string_view>

#include "sandbox/server/request.h"

namespace sandbox {

enum class RouteKind {
    Answered,
    Unanswered,  // The protocol has no answer of this name.
    Login,       // Answered, and open to a caller who is not logged in.
};

struct Route {
    std::string_view name;  // Without "C2S_" or "S2C_".
    Handler handler;
    RouteKind kind = RouteKind::Answered;
};

// The route of a message type such as "C2S_info"; null when there is none.
const Route* FindRoute(std::string_view type);

}  // namespace sandbox
