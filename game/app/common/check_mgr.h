// Checks on the addresses that the player types.
#pragma once

#include <string_view>

#include "framework/core/singleton/base_mgr.h"

namespace tarvok {

class CheckMgr final : public BaseMgr<CheckMgr> {
public:
    bool CheckPhone(std::string_view phone) const;
    // Words joined by "-", "+" or ".", one "@", then words joined by "-" or "." with at least one ".".
    // It takes linear time, whatever the text.
    bool IsEmail(std::string_view email) const;
};

}  // namespace tarvok
