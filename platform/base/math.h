// Vectors, colours and rectangles.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }

// The same direction, in [0, 360).
float WrapDegrees(float degrees);
// Turned counter-clockwise when y points up.
Vec2 Rotated(Vec2 vector, float degrees);

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    // The default is opaque white, which leaves a colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Reads 0xRRGGBB and ignores the top eight bits: 0xff8000 gives 1, 128/255 and 0. Alpha comes
    // only from the second argument.
    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, so tinting with a half transparent colour also halves the opacity.
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// `t` is not clamped, so that eases can overshoot.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
// Each channel moves by itself and may leave 0 to 1 when `t` does. Since alpha is not
// premultiplied, halfway from White to Clear is grey at half opacity; going to `WithAlpha(0)`
// instead keeps the colour while it fades.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // A negative width or height counts as empty too.
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The left and lower bounds belong to the rectangle, the far ones do not, so a point on the
    // edge shared by two neighbours is in just one of them. With x 0 and width 10, 0 is inside and
    // 10 is not; an empty rectangle contains nothing.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
