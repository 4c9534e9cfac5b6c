// The player's preferences and personal data.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json SavePreferences(Request& request);
Json GetPreferences(Request& request);
Json SetPersonal(Request& request);

// The personal record of a player who has set nothing.
Json BlankPersonal();
Json PersonalSection(const Request& request, const Account& player);

}  // namespace sandbox
