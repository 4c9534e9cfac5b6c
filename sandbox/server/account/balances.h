// Diamonds and cash. The client decides what play earns; the server keeps the sums.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json UpdateCredit(Request& request);
Json UpdateUsd(Request& request);

// The client never asks for its balances again, so whatever the server books by itself is pushed.
void PushBalances(Request& request, const Account& player);

}  // namespace sandbox
