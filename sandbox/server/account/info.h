// The player information, which is asked for and pushed in named sections.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

Json GetInfo(Request& request);

// An object with a member for each of the names that is a section.
Json InfoSections(const Request& request, const Account& player, const std::vector<std::string>& names);
void PushInfo(Request& request, const Account& player, const std::vector<std::string>& names);

Json BasicSection(const Request& request, const Account& player);

}  // namespace sandbox
