// Checks on what players type.
#pragma once

#include <algorithm>
#include <string_view>

namespace banyox::TextUtil {

// True when the text holds anything but ASCII letters and digits.
inline bool IsIllegalText(std::string_view text) {
    return !std::ranges::all_of(
        text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace banyox::TextUtil
