// The run of daily check-ins. The server counts the days; the client books the rewards.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json CheckIn(Request& request);

Json CheckInConfig(const GameSettings& settings);
Json CheckInState(const Request& request, const Account& player);

}  // namespace sandbox
