/*
 * Computes easing curves and finds them by name. Each family supplies one "in" curve, from which
 * `Eased` derives the "out" and "in-out" shapes. The enumerator's number picks family and shape,
 * so the enumeration and both tables must keep the same order.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/base/math.h"

namespace platform {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float InBounce(float t) {
    // Four parabolas of the same curvature, each a quarter as deep as the one before.
    constexpr float kSpan = 2.75f;
    // Time runs backwards here: t = 1 gives x = 0 and the full height 1, t = 0 gives x = 2.75 and
    // height 0. Each parabola is zero at its centre plus or minus its half width, so neighbours
    // meet at 2 and 2.5 without a step.
    const float x = (1 - t) * kSpan;
    const auto bounce = [x](float centre, float halfWidth) {
        return halfWidth * halfWidth - (x - centre) * (x - centre);
    };
    if (x < 1) return bounce(0, 1);
    if (x < 2) return bounce(1.5f, 0.5f);
    if (x < 2.5f) return bounce(2.25f, 0.25f);
    return bounce(2.625f, 0.125f);
}

// Gives about 0.001 at t = 0, not 0; `Eased` answers the ends itself, before any curve is called.
float InExpo(float t) { return std::exp2(10 * (t - 1)); }

// A family is given by its "in" curve; the other two shapes are mirrored from it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// Both in the order of the enumeration.
constexpr std::array<std::string_view, 3> kShapes = {"In", "Out", "InOut"};
constexpr std::array<Family, 10> kFamilies = {{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", InExpo},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return InExpo(t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); }},
    {"Back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"Bounce", InBounce},
}};

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // `Linear` is 0 and has no family, hence the 1 taken off. `OutBack` is 26, so index 25 gives
    // family 25 / 3 = 8, "Back", and shape 25 % 3 = 1, "Out".
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / kShapes.size()].in;
    switch (index % kShapes.size()) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        // Each half runs the curve at double speed and half height: for "Quad", 0.75 gives 1 - 0.5
        // * 0.5 / 2 = 0.875.
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

std::optional<Ease> EaseFromName(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    for (std::size_t index = 0; index < kFamilies.size() * kShapes.size(); ++index) {
        const std::string_view shape = kShapes[index % kShapes.size()];
        // "InOutSine" also starts with "In", but the rest, "OutSine", is no family, so the search
        // goes on to the right shape.
        if (name.starts_with(shape) && name.substr(shape.size()) == kFamilies[index / kShapes.size()].name) {
            return static_cast<Ease>(index + 1);
        }
    }
    return std::nullopt;
}

}  // namespace platform
