// The raffle. A draw opens with its first ticket, fills, counts down, and is drawn by the first
// raffle request after that, so the server needs no timer.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

// From a draw's first ticket until its pool is full, and from then until it is drawn.
inline constexpr std::int64_t kRaffleFillSeconds = 120;
inline constexpr std::int64_t kRaffleRevealSeconds = 60;

Json GetRaffleState(Request& request);
Json GetRaffleHistory(Request& request);
Json BuyTickets(Request& request);
Json TakeFreeTicket(Request& request);
Json ClaimPrize(Request& request);

// Adds the raffle's members to the operation configuration.
void AddRaffleConfig(Json& conf);

}  // namespace sandbox
