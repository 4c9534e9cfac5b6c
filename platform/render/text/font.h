// A typeface with its fallbacks. Measuring needs no display; only drawing rasterises.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace platform {

struct AssetSource;

// Lengths are fractions of the type size.
struct Glyph {
    std::uint32_t id = 0;  // Unique among all fonts.
    std::uint16_t face = 0;
    std::uint16_t index = 0;
    float advance = 0;
};

// How much of each pixel a glyph covers. `left` and `top` lead from the pen to the first pixel, y down.
struct GlyphMask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;

    std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y * width + x)]; }
};

class Font : public Asset {
public:
    // The contents of the font files, the main one first. Throws when one is not a font.
    explicit Font(std::vector<std::string> files);
    ~Font() override;

    static std::shared_ptr<Asset> Load(const AssetSource& source);

    // What text without a font of its own is set in. Until one is chosen: the first font among the
    // built-in resources. Throws when there is none.
    static std::shared_ptr<Font> Default();
    static void SetDefault(std::shared_ptr<Font> font);
    // Fonts by name. `Named` gives the default for a name that is not registered.
    static void Register(std::string_view name, std::shared_ptr<Font> font);
    static std::shared_ptr<Font> Named(std::string_view name);

    // From the first face that has the character, else the main face's mark for a missing one.
    const Glyph& GlyphFor(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    // The height of capital letters, as a fraction of the type size.
    float CapHeight() const;

    GlyphMask Rasterise(const Glyph& glyph, float pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace platform
