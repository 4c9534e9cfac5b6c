// Glyphs rasterised at the size they are shown, packed into a few shared textures.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/text/font.h"
#include "platform/render/texture.h"

namespace platform {

// In real pixels. With an outline or a lip this describes the dark shape behind the glyph.
struct GlyphLook {
    float size = 0;
    float outline = 0;
    float lip = 0;
};

struct AtlasGlyph {
    Texture* page = nullptr;  // Null for a blank.
    PixelRect area;
    int left = 0;  // From the pen to the area's top left.
    int top = 0;
};

class GlyphAtlas {
public:
    static constexpr float kMaxGlyphSize = 320;

    const AtlasGlyph& Get(Font& font, const Glyph& glyph, GlyphLook look);

    // Starts afresh once many sizes have piled up, as after resizing the window. Call it between frames.
    void Trim();

private:
    AtlasGlyph Pack(const GlyphMask& mask);

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    // The last page fills shelf by shelf.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace platform
