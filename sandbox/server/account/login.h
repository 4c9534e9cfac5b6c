// Logging in, which registers a new player too, and the heartbeat.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json Login(Request& request);
Json Heartbeat(Request& request);

}  // namespace sandbox
