/*
 * Computes the less simple parts of a 2D transform: rotation, bounds and inverse.
 */
#include "platform/render/affine.h"

namespace platform {

Affine Affine::Rotation(float degrees) {
    const float radians = ToRadians(degrees);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// Transforms the centre and adds up the absolute extents, which spares the four corners. A 4 by 2
// rectangle turned by 90 degrees becomes 2 wide and 4 high.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 centre = Apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace platform
