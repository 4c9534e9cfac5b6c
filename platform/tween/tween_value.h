// How a tween holds a value of any type: as up to four numbers that are blended separately.
#pragma once

#include <array>
#include <cmath>
#include <variant>

#include "platform/base/callback.h"
#include "platform/base/math.h"

namespace platform {

using Channels = std::array<double, 4>;

// Channels that a type does not use stay zero.
inline Channels ToChannels(double value) { return {value}; }
inline Channels ToChannels(Vec2 value) { return {value.x, value.y}; }
inline Channels ToChannels(Vec3 value) { return {value.x, value.y, value.z}; }
inline Channels ToChannels(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T FromChannels(const Channels& value) {
    if constexpr (std::is_integral_v<T>) {
        // Rounds to the nearest, halves away from zero: 2.6 becomes 3 and -2.5 becomes -3, where a
        // cast alone would give 2 and -2.
        return static_cast<T>(std::llround(value[0]));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value[0]);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return T(value[0], value[1]);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return T(value[0], value[1], value[2]);
    } else {
        // Whatever type has no branch above is taken for a Color, so a new type needs a branch of
        // its own.
        return Color{float(value[0]), float(value[1]), float(value[2]), float(value[3])};
    }
}

using ValueListener =
    std::variant<Callback<float>, Callback<double>, Callback<int>, Callback<Vec2>, Callback<Vec3>, Callback<Color>>;

// Plain function pointers hold no state, so the object is passed to each call. Both are null until
// set.
struct PropertyAccess {
    Channels (*read)(Object&) = nullptr;
    void (*write)(Object&, const Channels&) = nullptr;
};

}  // namespace platform
