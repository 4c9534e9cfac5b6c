#include "platform/render/text/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// A page is held whole, in main memory and on the device, so pages are small: the usual texts fill half of one.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 512;
constexpr int kTallestPage = 1024;  // A page of its own for a glyph taller than a page.
constexpr std::size_t kMaxPages = 6;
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

// A round pen drawn out downwards by the lip. Added to a pixel's coverage, it gives the coverage around that pixel.
struct Pen {
    // Rows are padded to whole runs of this many values, which the compiler turns into one vector operation.
    static constexpr int kRun = 8;
    using Run = std::array<std::int16_t, kRun>;

    Pen(float radius, float lip)
        : margin(static_cast<int>(std::ceil(radius))),
          width(2 * margin + 1),
          height(width + static_cast<int>(std::ceil(lip))),
          runsPerRow((width + kRun - 1) / kRun),
          runs(height * runsPerRow) {
        for (int row = 0; row < height; ++row) {
            const auto y = static_cast<float>(row - margin);
            for (int column = 0; column < runsPerRow * kRun; ++column) {
                const float distance = std::hypot(static_cast<float>(column - margin), y - std::clamp(y, 0.f, lip));
                runs[row * runsPerRow + column / kRun][column % kRun] =
                    static_cast<std::int16_t>(255 * std::clamp(radius - distance, -1.f, 1.f));
            }
        }
    }

    void Stamp(std::int16_t coverage, std::int16_t* corner, int stride) const {
        const Run* run = runs.data();
        for (int row = 0; row < height; ++row) {
            for (int i = 0; i < runsPerRow; ++i, ++run) {
                std::int16_t* out = corner + row * stride + i * kRun;
                const Run values = *run;
                for (int k = 0; k < kRun; ++k)
                    out[k] = std::max(out[k], static_cast<std::int16_t>(values[k] + coverage));
            }
        }
    }

    int margin, width, height, runsPerRow;
    std::vector<Run> runs;
};

// Grows the shape by stamping the pen along its edge. Unlike stroking the outline, this stays solid where a thick
// pen closes a counter.
GlyphMask Thicken(const GlyphMask& mask, const Pen& pen) {
    GlyphMask grown{mask.left - pen.margin, mask.top - pen.margin, mask.width + pen.width - 1,
                    mask.height + pen.height - 1};
    const int stride = grown.width + Pen::kRun;
    std::vector<std::int16_t> ink(stride * grown.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (IsDeepInside(mask, x, y)) {
                ink[(y + pen.margin) * stride + x + pen.margin] = 255;
            } else if (mask.At(x, y) > 0) {
                pen.Stamp(mask.At(x, y), &ink[y * stride + x], stride);
            }
        }
    }
    grown.coverage.resize(grown.width * grown.height);
    for (int y = 0; y < grown.height; ++y) {
        const std::int16_t* row = &ink[y * stride];
        std::transform(row, row + grown.width, &grown.coverage[y * grown.width],
                       [](int value) { return static_cast<std::uint8_t>(std::min(value, 255)); });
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
        slot->second = Pack(outline + lip == 0 ? mask : Thicken(mask, Pen(FromSteps(outline), FromSteps(lip))));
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
    if (patch.Width() > kPageWidth || patch.Height() > kTallestPage) {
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
    if (pages_.empty() || shelfY_ + patch.Height() > pages_.back()->Height()) {
        pages_.push_back(std::make_unique<Texture>(kPageWidth, std::max(kPageHeight, patch.Height())));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    const PixelRect area{shelfX_, shelfY_, patch.Width(), patch.Height()};
    pages_.back()->Write(area.x, area.y, patch);
    shelfX_ += area.width;
    shelfHeight_ = std::max(shelfHeight_, area.height);
    return {pages_.back().get(), area, mask.left - 1, mask.top - 1};
}

}  // namespace platform
