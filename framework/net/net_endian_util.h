// Conversions between the machine's byte order and the network's, which is big-endian.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>

#include "framework/net/net_const.h"

namespace banyox::NetEndianUtil {

// In place.
constexpr void HostToNetworkOrder(std::span<std::uint8_t> bytes) {
    if constexpr (NetConst::IsLittleEndian) std::ranges::reverse(bytes);
}

template <std::integral T>
constexpr T HostToNetworkOrder(T value) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    HostToNetworkOrder(bytes);
    return std::bit_cast<T>(bytes);
}

// In place.
constexpr void NetworkToHostOrder(std::span<std::uint8_t> bytes) { HostToNetworkOrder(bytes); }

template <std::integral T>
constexpr T NetworkToHostOrder(T value) {
    return HostToNetworkOrder(value);
}

}  // namespace banyox::NetEndianUtil
