// The canvas's plain shapes.
#include <algorithm>

#include "platform/render/canvas_state.h"

namespace platform {
namespace {

constexpr int kMaxCornerSegments = 24;

// A closed line at some distance inside a shape's edge, and the colours there at the shape's top and bottom.
struct Ring {
    // In the shape's own units; a negative inset lies outside the edge.
    float inset;
    Color top, bottom;
};

// The point that lies `share` of the way round a corner; the corners run clockwise from the bottom right.
Vec2 RingPoint(const Rect& area, Vec2 radii, float inset, int corner, float share) {
    constexpr std::array<std::array<float, 2>, 4> kSides{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const Vec2 half = glm::max(area.Size() / 2.f - inset, 0.f);
    // Half the side and the curve shrink by the same inset, so a corner keeps its centre: with
    // half a side of 50, a radius of 10 and an inset of 4, 46 - 6 is still 40. The limit at zero
    // makes an inset deeper than the shape collapse onto the centre instead of turning it inside
    // out.
    const Vec2 curve = glm::clamp(radii - inset, Vec2(0), half);
    const float radians = (static_cast<float>(corner) + share) * kPi / 2;
    return area.Center() + Vec2(kSides[corner][0], kSides[corner][1]) * (half - curve) +
           curve * Vec2(std::cos(radians), std::sin(radians));
}

}  // namespace

// Concentric rings joined by bands. Each change of colour is spread over one pixel, which smooths the edges.
void Canvas::State::DrawOutlinedShape(const Rect& area, Vec2 radii, const ShapeStyle& style, const Affine& transform,
                                      const Paint& paint) {
    const Affine placed = toOutput * transform;
    const float scale = placed.MeanScale();
    if (!IsVisible(paint) || area.IsEmpty() || !(scale > 0)) return;

    // Half an output pixel in the shape's units, so that the smoothing follows the scale: 0.25 at
    // scale 2.
    const float halfPixel = 0.5f / scale;
    const Color bottomFill = style.bottomFill.value_or(style.fill);
    const std::array lined{Ring{-halfPixel, Color::Clear(), Color::Clear()},
                           Ring{halfPixel, style.lineColor, style.lineColor},
                           Ring{std::max(halfPixel, style.lineWidth - halfPixel), style.lineColor, style.lineColor},
                           Ring{style.lineWidth + halfPixel, style.fill, bottomFill}};
    const std::array plain{lined[0], Ring{halfPixel, style.fill, bottomFill}};
    const auto rings = style.lineWidth > 0 ? std::span<const Ring>(lined) : std::span<const Ring>(plain);

    // Segments grow with the square root of the radius in output pixels: 100 gives 15, and the cap
    // is reached at 256.
    const int segments =
        std::clamp(static_cast<int>(std::sqrt(std::max(radii.x, radii.y) * scale) * 1.5f), 1, kMaxCornerSegments);
    const int count = 4 * (segments + 1);
    int first = 0;
    for (const Ring& ring : rings) {
        for (int i = 0; i < count; ++i) {
            const float share = static_cast<float>(i % (segments + 1)) / static_cast<float>(segments);
            const Vec2 point = RingPoint(area, radii, ring.inset, i / (segments + 1), share);
            const Color color = Lerp(ring.top, ring.bottom, (point.y - area.y) / area.height);
            first = AddVertex(placed.Apply(point), Shade(color, paint)) - i;
        }
        if (&ring == rings.data()) continue;
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count;
            // The previous ring begins `count` vertices earlier, and `next` wraps round to close
            // the band.
            batcher.AddQuad(first - count + i, first - count + next, first + next, first + i);
        }
    }
    // The innermost ring is convex, so a fan from its first vertex fills it.
    for (int i = 1; i + 1 < count; ++i) batcher.AddTriangle(first, first + i, first + i + 1);
    EndPiece(nullptr, paint);
}

void Canvas::FillRect(const Rect& area, const Affine& transform, const Paint& paint) {
    if (!State::IsVisible(paint)) return;
    const Pixel color = State::Shade(Color::White(), paint);
    state_->AddQuad({area.Min(), area.Max()}, {}, state_->toOutput * transform, color, color);
    state_->EndPiece(nullptr, paint);
}

void Canvas::DrawRoundedRect(const Rect& area, float radius, const ShapeStyle& style, const Affine& transform,
                             const Paint& paint) {
    // A radius of 80 on 100 by 40 becomes 20; a negative one becomes 0, a sharp corner.
    const float fitting = std::max(0.f, std::min({radius, area.width / 2, area.height / 2}));
    state_->DrawOutlinedShape(area, Vec2(fitting), style, transform, paint);
}

void Canvas::DrawEllipse(const Rect& area, const ShapeStyle& style, const Affine& transform, const Paint& paint) {
    // With radii of half the size no straight sides remain, and the four corners meet as an
    // ellipse.
    state_->DrawOutlinedShape(area, area.Size() / 2.f, style, transform, paint);
}

}  // namespace platform
