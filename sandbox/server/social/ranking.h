// The table of best scores.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json GetRanking(Request& request);

}  // namespace sandbox
