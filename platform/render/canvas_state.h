// What the canvas's sources share. Only for this folder.
#pragma once

#include "platform/render/batcher.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/render/text/glyph_atlas.h"

namespace platform {

struct Canvas::State {
    // Not a corner and a size: quads that meet must agree on their edge to the last bit.
    struct Corners {
        Vec2 min, max;
    };

    static bool IsVisible(const Paint& paint) { return paint.tint.a > 0; }
    // A colour with the paint applied, as the device takes it.
    static Pixel Shade(Color color, const Paint& paint);

    int AddVertex(Vec2 position, Pixel color, Vec2 uv = {}) {
        return batcher.AddVertex({position.x, position.y, color, uv.x, uv.y});
    }
    // `transform` leads to the output's pixels; `uv` runs from 0 to 1.
    void AddQuad(const Corners& area, const Corners& uv, const Affine& transform, Pixel top, Pixel bottom);
    void EndPiece(Texture* texture, const Paint& paint);
    void DrawOutlinedShape(const Rect& area, Vec2 radii, const ShapeStyle& style, const Affine& transform,
                           const Paint& paint);

    RenderDevice* device = nullptr;
    Vec2 size{};
    Affine toOutput;
    std::vector<PixelRect> clips;  // The first is the whole viewport.
    Batcher batcher;
    GlyphAtlas glyphs;
    DrawList guests;
};

}  // namespace platform
