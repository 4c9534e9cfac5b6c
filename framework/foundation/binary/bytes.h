// Byte strings, and looking at a text as bytes or at bytes as a text without copying.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/files.h"

namespace banyox {

using platform::Bytes;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace banyox
