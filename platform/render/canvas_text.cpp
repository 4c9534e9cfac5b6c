// The canvas's text: the dark shapes behind all the glyphs first, then the glyphs.
#include <algorithm>

#include "platform/device/screen.h"
#include "platform/render/canvas_state.h"
#include "platform/render/text/text_layout.h"

namespace platform {
namespace {

// Text that is only this much larger than at rest, as in a bounce, keeps the pixels it has.
constexpr float kMaxMagnification = 1.35f;
constexpr float kScaleTolerance = 0.004f;
// As fractions of the type size.
constexpr float kUnderlineDrop = 0.1f;
constexpr float kUnderlineThickness = 0.07f;

// Where a block of text meets the output's pixels.
struct TextPlacement {
    // `restScale` is the scale of text that the design size shows unscaled.
    TextPlacement(const Affine& blockToOutput, float restScale, float typeSize) {
        const float growth = blockToOutput.MeanScale() / restScale;
        density = std::min(restScale * (growth <= kMaxMagnification ? 1 : std::ceil(growth)),
                           GlyphAtlas::kMaxGlyphSize / typeSize);
        toOutput = blockToOutput * Affine::Scale(Vec2(1 / density));
        const Affine& t = toOutput;
        if (std::max({std::abs(t.a - 1), std::abs(t.b), std::abs(t.c), std::abs(t.d - 1)}) < kScaleTolerance) {
            toOutput = Affine::Translation(glm::round(Vec2(t.tx, t.ty)));
        }
    }

    float density;    // Atlas pixels to a unit of the layout.
    Affine toOutput;  // From atlas pixels. Text at rest lands on whole pixels, which keeps it crisp.
};

}  // namespace

void Canvas::DrawText(const TextLayout& layout, const TextStyle& style, Vec2 topLeft, const Affine& transform,
                      const Paint& paint) {
    const TextFormat& format = layout.Format();
    if (!State::IsVisible(paint) || layout.Glyphs().empty() || format.size <= 0) return;
    State& state = *state_;
    const Affine block = transform * Affine::Translation(topLeft);
    const Vec2 designScales = state.size / Vec2(Screen::kDesignWidth, Screen::kDesignHeight);
    const TextPlacement placement(state.toOutput * block,
                                  state.toOutput.MeanScale() * std::min(designScales.x, designScales.y), format.size);
    const float size = format.size * placement.density;

    // `colorAt` takes a glyph and a height above its baseline, in atlas pixels.
    const auto drawGlyphs = [&](GlyphLook look, auto colorAt) {
        Texture* page = nullptr;
        for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
            const AtlasGlyph& glyph = state.glyphs.Get(*format.font, placed.glyph, look);
            if (!glyph.page) continue;
            if (page != glyph.page) state.EndPiece(std::exchange(page, glyph.page), paint);
            const Vec2 offset(glyph.left, glyph.top);
            const Vec2 extent(glyph.area.width, glyph.area.height);
            const Vec2 corner = glm::round(placed.pen * placement.density) + offset;
            const Vec2 source(glyph.area.x, glyph.area.y);
            const Vec2 pageSize(page->Width(), page->Height());
            state.AddQuad({corner, corner + extent}, {source / pageSize, (source + extent) / pageSize},
                          placement.toOutput, State::Shade(colorAt(placed, -offset.y), paint),
                          State::Shade(colorAt(placed, -offset.y - extent.y), paint));
        }
        state.EndPiece(page, paint);
    };

    if (style.outline > 0 || style.lip > 0) {
        // Fading text would otherwise darken, with so many layers of outline showing through it.
        const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * paint.tint.a);
        drawGlyphs({size, style.outline * placement.density, style.lip * placement.density},
                   [&](const auto&, float) { return outline; });
    }
    const float capHeight = format.font->CapHeight() * size;
    drawGlyphs({size}, [&](const TextLayout::PlacedGlyph& placed, float height) {
        if (placed.color || !style.bottomColor) return placed.color.value_or(style.color);
        return Lerp(*style.bottomColor, style.color, std::clamp(height / capHeight, 0.f, 1.f));
    });

    for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
        if (!style.underline && !placed.underline) continue;
        Paint line = paint;
        line.tint = paint.tint * placed.color.value_or(style.bottomColor.value_or(style.color));
        FillRect({placed.pen.x, placed.pen.y + kUnderlineDrop * format.size, placed.advance,
                  kUnderlineThickness * format.size},
                 block, line);
    }
}

}  // namespace platform
