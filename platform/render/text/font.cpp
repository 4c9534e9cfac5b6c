/*
 * Measures and rasterises characters with FreeType, over a main face and its fallbacks. GlyphFor
 * picks a face and remembers the result; Kerning and Rasterise find that face again by the number
 * in the glyph, so a glyph must go back to the font that gave it. Measuring uses unscaled font
 * units divided by the em, and only Rasterise sets a pixel size. The default and the named fonts
 * are shared by the whole program.
 */
#include "platform/render/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"

namespace platform {
namespace {

using NamedFonts = OrderedMap<std::string, std::shared_ptr<Font>>;

// Stands in when the main face has no H or cannot load it.
constexpr float kUsualCapHeight = 0.7f;
// The fallback faces are of regular weight and stand beside a heavy main face.
constexpr float kFallbackEmboldening = 0.04f;
constexpr float kUnitsPerPixel = 64;

std::shared_ptr<Font>& DefaultFont() {
    struct Choice {
        std::shared_ptr<Font> font;
    };
    return Immortal<Choice>().font;
}

// Counts from 1, so the 0 of a default Glyph is not handed out at first.
std::uint32_t NextGlyphId() {
    static std::uint32_t last = 0;
    return ++last;
}

float InEms(FT_Face face, FT_Pos fontUnits) { return static_cast<float>(fontUnits) / face->units_per_EM; }

float MeasureCapHeight(FT_Face face) {
    if (FT_Get_Char_Index(face, 'H') == 0 || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0) {
        return kUsualCapHeight;
    }
    return InEms(face, face->glyph->metrics.horiBearingY);
}

}  // namespace

// Members are destroyed from the last to the first, so the library closes its faces before the
// bytes they read are freed.
struct Font::Faces {
    std::vector<std::string> files;  // FreeType reads from these for as long as the faces live.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> list;  // Owned by the library.
    std::unordered_map<char32_t, Glyph> glyphs;
    float capHeight = 0;

    Glyph Find(char32_t character) const {
        const auto found =
            std::ranges::find_if(list, [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
        // A character found only in the third file gets number 2. One found nowhere gets face 0,
        // where its index is 0, the missing-glyph mark.
        const auto number = static_cast<std::uint16_t>(found == list.end() ? 0 : found - list.begin());
        FT_Face face = list[number];
        const auto index = static_cast<std::uint16_t>(FT_Get_Char_Index(face, character));
        const bool loaded = FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0;
        return {NextGlyphId(), number, index, loaded ? InEms(face, face->glyph->metrics.horiAdvance) : 0};
    }
};

Font::Font(std::vector<std::string> files) : faces_(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (files.empty() || FT_Init_FreeType(&library) != 0) {
        throw Error("the font has no files");
    }
    faces_->library.reset(library);
    // Moved to their final place before a face is opened, because each face keeps a pointer into
    // these strings.
    faces_->files = std::move(files);
    for (const std::string& file : faces_->files) {
        FT_Face face = nullptr;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file.size()), 0, &face) != 0 ||
            !FT_IS_SCALABLE(face)) {
            // Faces opened so far, this one included, are freed with the library as faces_ is
            // destroyed.
            throw Error("not a scalable font");
        }
        faces_->list.push_back(face);
    }
    faces_->capHeight = MeasureCapHeight(faces_->list.front());
}

Font::~Font() = default;

std::shared_ptr<Asset> Font::Load(const AssetSource& source) {
    std::vector<std::string> files;
    for (const std::string& file : source.entry.files) {
        files.push_back(source.catalog.ReadFile(file));
    }
    return std::make_shared<Font>(std::move(files));
}

std::shared_ptr<Font> Font::Default() {
    // Looked up on first use, and again after SetDefault is given null.
    if (!DefaultFont()) {
        const auto paths = Resources::Catalog().Paths({}, "font");
        if (paths.empty()) {
            throw Error("There is no font among the built-in resources");
        }
        DefaultFont() = Resources::Require<Font>(paths.front());
    }
    return DefaultFont();
}

void Font::Register(std::string_view name, std::shared_ptr<Font> font) {
    Immortal<NamedFonts>()[name] = std::move(font);
}

std::shared_ptr<Font> Font::Named(std::string_view name) {
    const std::shared_ptr<Font>* font = Immortal<NamedFonts>().Find(name);
    return font ? *font : Default();
}

void Font::SetDefault(std::shared_ptr<Font> font) { DefaultFont() = std::move(font); }

const Glyph& Font::GlyphFor(char32_t character) {
    // A character keeps one id for the font's lifetime, which lets GlyphAtlas key its pictures by
    // it. References into the map stay valid as it grows.
    const auto [slot, isNew] = faces_->glyphs.try_emplace(character);
    if (isNew) {
        slot->second = faces_->Find(character);
    }
    return slot->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Face face = faces_->list[left.face];
    FT_Vector kerning{};
    // Indices mean something only within their own face, so a pair from two faces gets no kerning.
    if (left.face != right.face || !FT_HAS_KERNING(face) ||
        FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning) != 0) {
        return 0;
    }
    return InEms(face, kerning.x);
}

float Font::CapHeight() const { return faces_->capHeight; }

GlyphMask Font::Rasterise(const Glyph& glyph, float pixelSize) {
    FT_Face face = faces_->list[glyph.face];
    // FreeType counts in 64ths of a pixel: 12.5 pixels become 800. Zero resolution means 72 dots
    // per inch, where a point is a pixel.
    const FT_F26Dot6 size = std::lround(pixelSize * kUnitsPerPixel);
    if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    if (glyph.face != 0) {
        // At size 800 this adds 32 units, half a pixel.
        FT_Outline_Embolden(&face->glyph->outline, std::lround(static_cast<float>(size) * kFallbackEmboldening));
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // bitmap_top counts upwards from the baseline, so 9 becomes -9 here. A blank glyph such as a
    // space ends with empty coverage, like a failure.
    GlyphMask mask{face->glyph->bitmap_left,
                   -face->glyph->bitmap_top,
                   static_cast<int>(bitmap.width),
                   static_cast<int>(bitmap.rows),
                   {}};
    mask.coverage.reserve(std::size_t{bitmap.width} * bitmap.rows);
    for (int y = 0; y < mask.height; ++y) {
        // Rows may be padded to the pitch, while GlyphMask::At expects them packed, so only the
        // width is copied.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
    }
    return mask;
}

}  // namespace platform
