// The time-limited cash task: one small redeem, earned by time online and by invited friends.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json ReduceCashTaskTime(Request& request);

Json CashTaskConfig();
Json CashTaskSection(const Request& request, const Account& player);

// Uses up the task for a redeem of this many dollars; refuses unless it has been earned.
void CompleteCashTask(Request& request, double dollars);

}  // namespace sandbox
