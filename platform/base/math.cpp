/*
 * Computes angles, rotations, colours and rectangles from the arguments alone; unreadable colour
 * text gives an empty optional, and rectangles that do not meet give a zero size.
 */
#include "platform/base/math.h"

#include <charconv>
#include <cmath>

namespace platform {

float WrapDegrees(float degrees) {
    const float remainder = std::fmod(degrees, 360.f);
    // `fmod` keeps the sign of its input, so -450 leaves -90, which becomes 270 here.
    const float wrapped = remainder < 0 ? remainder + 360 : remainder;
    return wrapped < 360 ? wrapped : 0;  // A tiny negative angle rounds up to 360.
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(ToRadians(degrees));
    const float cosine = std::cos(ToRadians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // The short forms give one digit to a channel: "#f80" reads as 15/15, 8/15 and 0/15, and alpha
    // keeps its 1.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Stops early at a character that is not a hex digit, so "1g" is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = value / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Without the lower bound of 0, rectangles lying apart would get a negative size.
    const Vec2 size = glm::max(glm::min(Max(), other.Max()) - min, Vec2(0));
    return {min.x, min.y, size.x, size.y};
}

}  // namespace platform
