// The special coins of the seasonal activity: earning them, redeeming them, and the history.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json UpdateCoins(Request& request);
Json RedeemCoins(Request& request);
Json GetCoinHistory(Request& request);

Json SpecialCoinsConfig();
void PushCoins(Request& request, const Account& player, const Currency& coins, double change);

}  // namespace sandbox
