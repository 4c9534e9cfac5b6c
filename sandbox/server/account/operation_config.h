// The `conf` record of the login answer: every feature's rules, as the client shows them.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json OperationConfig(const Request& request);

}  // namespace sandbox
