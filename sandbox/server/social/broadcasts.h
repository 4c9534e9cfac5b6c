// Lines for the ticker, relayed from one player to all who are online.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json RelayBroadcast(Request& request);

}  // namespace sandbox
