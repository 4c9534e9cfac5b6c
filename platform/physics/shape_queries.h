// Geometry between two moving shapes. Internal to platform/physics/.
#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace platform {

struct ShapePose {
    Vec2 position{0};
    float degrees = 0;
};

// A shape on its way during one physics step.
struct SweptShape {
    ColliderShape shape;
    ShapePose from;
    ShapePose to;
};

struct Overlap {
    Vec2 point{0};
    Vec2 normal{0};  // From the first shape towards the second.
    float depth = 0;
};

// At the end of the step.
std::optional<Overlap> FindOverlap(const SweptShape& a, const SweptShape& b);
// The fraction of the step at which the two first touch, if they do.
std::optional<float> FindFirstTouch(const SweptShape& a, const SweptShape& b);

}  // namespace platform
