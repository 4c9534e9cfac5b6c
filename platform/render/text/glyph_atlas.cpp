#include "platform/render/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr std::size_t kMaxPages = 3;
constexpr float kStepsPerPixel = 4;  // Looks closer than this share their pixels.
constexpr float kMaxOutline = 63;

std::uint64_t Steps(float pixels, float most) {
    return static_cast<std::uint64_t>(std::lround(std::clamp(pixels, 0.0f, most) * kStepsPerPixel));
}

float FromSteps(std::uint64_t steps) { return static_cast<float>(steps) / kStepsPerPixel; }

bool IsDeepInside(const GlyphMask& mask, int x, int y) {
    return x > 0 && y > 0 && x + 1 < mask.width && y + 1 < mask.height &&
           (mask.At(x, y) & mask.At(x - 1, y) & mask.At(x + 1, y) & mask.At(x, y - 1) & mask.At(x, y + 1)) == 255;
}

// Grows the shape by stamping a round pen, drawn out downwards by the lip, along its edge. Unlike stroking
// the outline, this stays solid where a thick pen closes a counter.
GlyphMask Thicken(const GlyphMask& mask, float radius, float lip) {
    const int margin = static_cast<int>(std::ceil(radius));
    const int penWidth = 2 * margin + 1;
    const int penHeight = penWidth + static_cast<int>(std::ceil(lip));
    std::vector<int> pen;
    for (int y = -margin; y < penHeight - margin; ++y) {
        const float dy = static_cast<float>(y) - std::clamp(static_cast<float>(y), 0.0f, lip);
        for (int x = -margin; x <= margin; ++x) {
            pen.push_back(static_cast<int>(255 * (radius - std::hypot(static_cast<float>(x), dy))));
        }
    }

    GlyphMask grown{mask.left - margin, mask.top - margin, mask.width + penWidth - 1, mask.height + penHeight - 1, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width * grown.height));
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const int coverage = mask.At(x, y);
            std::uint8_t* corner = grown.coverage.data() + y * grown.width + x;
            if (IsDeepInside(mask, x, y)) {
                corner[margin * grown.width + margin] = 255;
                continue;
            }
            for (int row = 0; coverage > 0 && row < penHeight; ++row) {
                std::uint8_t* out = corner + row * grown.width;
                const int* in = pen.data() + row * penWidth;
                for (int i = 0; i < penWidth; ++i) {
                    out[i] = static_cast<std::uint8_t>(std::clamp<int>(in[i] + coverage, out[i], 255));
                }
            }
        }
    }
    return grown;
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(Font& font, const Glyph& glyph, GlyphLook look) {
    const std::uint64_t size = Steps(look.size, kMaxGlyphSize);
    const std::uint64_t outline = Steps(look.outline, kMaxOutline);
    const std::uint64_t lip = Steps(look.lip, kMaxOutline);
    const auto [slot, isNew] = glyphs_.try_emplace(std::uint64_t{glyph.id} << 32 | size << 16 | outline << 8 | lip);
    if (!isNew) {
        return slot->second;
    }
    const GlyphMask mask = font.Rasterise(glyph, FromSteps(size));
    if (!mask.coverage.empty()) {
        slot->second = Pack(outline + lip == 0 ? mask : Thicken(mask, FromSteps(outline), FromSteps(lip)));
    }
    return slot->second;
}

void GlyphAtlas::Trim() {
    if (pages_.size() > kMaxPages) {
        *this = {};
    }
}

AtlasGlyph GlyphAtlas::Pack(const GlyphMask& mask) {
    // A clear pixel all round keeps the edges smooth when the text is scaled or turned.
    Bitmap patch(mask.width + 2, mask.height + 2);
    if (patch.Width() > kPageWidth || patch.Height() > kPageHeight) {
        return {};
    }
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const std::uint8_t value = mask.At(x, y);
            patch.At(x + 1, y + 1) = {value, value, value, value};
        }
    }

    if (shelfX_ + patch.Width() > kPageWidth) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + patch.Height() > kPageHeight) {
        pages_.push_back(std::make_unique<Texture>(kPageWidth, kPageHeight));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    const PixelRect area{shelfX_, shelfY_, patch.Width(), patch.Height()};
    pages_.back()->Write(area.x, area.y, patch);
    shelfX_ += area.width;
    shelfHeight_ = std::max(shelfHeight_, area.height);
    return {pages_.back().get(), area, mask.left - 1, mask.top - 1};
}

}  // namespace platform
