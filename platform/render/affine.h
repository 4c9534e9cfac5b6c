// A 2D affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
#pragma once

#include <cmath>

#include "platform/base/math.h"

namespace platform {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Affine Scale(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    // Turns the x axis towards the y axis: clockwise where y points down.
    static Affine Rotation(float degrees);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    // A transform that flattens the plane has no inverse and gives all zeros.
    Affine Inverse() const;

    float Determinant() const { return a * d - b * c; }
    // How much lengths grow, on average.
    float MeanScale() const { return std::sqrt(std::abs(Determinant())); }

    // `inner` first, then this one.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

}  // namespace platform
