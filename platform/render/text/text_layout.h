// UTF-8 text broken into lines and placed, ready for Canvas::DrawText. Keep one for each piece of text and
// set it again only when something changes. Lengths are in the caller's units, y down from the top left.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/text/font.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// What decides where the glyphs go.
struct TextFormat {
    std::shared_ptr<Font> font;  // Null: the default font.
    float size = 32;
    float letterSpacing = 0;
    float lineSpacing = 0;  // Added between lines.
    float wrapWidth = 0;    // 0: lines end only at '\n'.
    // Lines align with each other inside Size().x; placing that block in a box is up to the caller.
    TextAlign align = TextAlign::Left;
    // Reads [color=#rrggbb]...[/color] and [u]...[/u]. Leave it off for text that others wrote.
    bool markup = false;

    bool operator==(const TextFormat&) const = default;
};

// What the glyphs look like. None of it changes the layout: the outline and lip reach outside Size().
struct TextStyle {
    Color color{1, 1, 1, 1};
    std::optional<Color> bottomColor;  // Each line fades from `color` at the top of its capitals to this.
    Color outlineColor{0, 0, 0, 1};
    float outline = 0;  // Thickness. About a fourteenth of the type size suits the game.
    float lip = 0;      // How far the outline is drawn out downwards. About a sixteenth of the type size.
    bool underline = false;
};

class TextLayout {
public:
    // A line is this many type sizes high, with its capitals in the middle.
    static constexpr float kLineHeight = 1.2f;

    struct PlacedGlyph {
        Glyph glyph;
        char32_t character = 0;
        std::size_t offset = 0;  // Of the character in the text, in bytes.
        Vec2 pen{};              // On the baseline.
        float advance = 0;
        std::optional<Color> color;  // From markup.
        bool underline = false;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextFormat& format) { Set(text, format); }

    // Reuses its memory. Bytes that are not UTF-8 show as the replacement character.
    void Set(std::string_view text, const TextFormat& format);
    // As Set, at the largest whole size from `format.size` down to `minSize` at which the text fits `box`.
    void SetToFit(std::string_view text, TextFormat format, Vec2 box, float minSize);

    Vec2 Size() const { return size_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    float LineHeight() const { return format_.size * kLineHeight; }
    // With the font and the size that were used.
    const TextFormat& Format() const { return format_; }
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }

    // The top of a caret standing before the character at that byte offset, or after the text.
    Vec2 CaretPosition(std::size_t offset) const;
    // The byte offset of the caret nearest to a point.
    std::size_t OffsetAt(Vec2 point) const;

private:
    struct Line {
        std::size_t end;  // One past its last glyph.
        float width;
    };

    void Shape(std::string_view text);
    void BreakLines();
    void AlignLines();
    std::size_t LineEnd(std::size_t first) const;
    float Baseline() const;

    TextFormat format_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
    std::size_t textLength_ = 0;
    Vec2 size_{};
    Vec2 end_{};  // The pen after the last character.
};

}  // namespace platform
