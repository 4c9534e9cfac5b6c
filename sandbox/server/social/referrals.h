// Referral codes, and the commission that an inviter earns on the diamonds of invited friends.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json EnterInviteCode(Request& request);
Json WakeFriends(Request& request);
Json CollectCommission(Request& request);
Json GetFriendsInfo(Request& request);

Json InviteConfig(const GameSettings& settings);
Json InviteSection(const Request& request, const Account& player);
Json WakeUpSection(const Request& request, const Account& player);
Json CommissionsSection(const Request& request, const Account& player);

bool WasInvited(const Request& request, const Account& player);
std::int64_t FriendCount(const Request& request, const Account& player);

// Counts diamonds that the caller has earned by playing towards the inviter's commission.
void AccrueCommission(Request& request, int diamonds);

}  // namespace sandbox
