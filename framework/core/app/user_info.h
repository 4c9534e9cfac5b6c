// The logged-in player, as far as the framework knows them.
#pragma once

#include <string>

namespace banyox {

struct UserInfo {
    std::string userId;
};

}  // namespace banyox
