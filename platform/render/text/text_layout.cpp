/*
 * Turns a string into placed glyphs, and maps between byte offsets and points. Set runs three
 * passes in a fixed order: Shape fills glyphs_ with characters and advances, BreakLines sums the
 * advances into pens, lines_, size_ and end_, and AlignLines shifts the pens. Aligning comes last
 * because each shift depends on the widest line. The caret queries read these results, so they
 * answer for the text last set.
 */
#include "platform/render/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"

namespace platform {
namespace {

constexpr char32_t kFirstIdeograph = 0x2e80;
// Text wrapped to the very width it was measured at must not break again through rounding.
constexpr float kFitTolerance = 0.01f;

// Tags do not nest: [/color] clears the colour even when an outer tag had set one.
struct Markup {
    std::optional<Color> color;
    bool underline = false;

    // Takes a tag from the front of the text and gives its length; 0 when there is none.
    std::size_t Take(std::string_view text) {
        constexpr std::string_view kColorTag = "[color=";
        // Without a closing bracket, find gives npos and adding 1 wraps to 0, so the tag is empty
        // and the bracket shows as text.
        const std::string_view tag = text.front() == '[' ? text.substr(0, text.find(']') + 1) : std::string_view{};
        if (tag == "[u]" || tag == "[/u]") {
            underline = tag == "[u]";
        } else if (tag == "[/color]") {
            color.reset();
        } else if (!tag.starts_with(kColorTag)) {
            return 0;
        } else if (const auto parsed = Color::Parse(tag.substr(kColorTag.size(), tag.size() - kColorTag.size() - 1))) {
            color = parsed;
        } else {
            return 0;
        }
        return tag.size();
    }
};

// Never before a space, so a run of spaces stays with the word ahead of it. From kFirstIdeograph
// up, either side may break without one.
bool MayBreakBetween(char32_t before, char32_t after) {
    return after != ' ' && (before == ' ' || before == '-' || before >= kFirstIdeograph || after >= kFirstIdeograph);
}

float AlignmentShare(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format) {
    format_ = format;
    if (!format_.font) {
        format_.font = Font::Default();
    }
    Shape(text);
    BreakLines();
    AlignLines();
}

void TextLayout::SetToFit(std::string_view text, TextFormat format, Vec2 box, float minSize) {
    Set(text, format);
    while (format.size > minSize && (size_.x > box.x + kFitTolerance || size_.y > box.y + kFitTolerance)) {
        // From 32.5 this tries 32, then 31. The last try is exactly minSize, and its result stays
        // even when it does not fit.
        format.size = std::max(minSize, std::ceil(format.size) - 1);
        Set(text, format);
    }
}

void TextLayout::Shape(std::string_view text) {
    // Room for a counter to grow by some digits without allocating.
    constexpr std::size_t kLeastCapacity = 12;
    glyphs_.clear();
    glyphs_.reserve(std::max(text.size(), kLeastCapacity));
    textLength_ = text.size();

    Font& font = *format_.font;
    Markup markup;
    while (!text.empty()) {
        if (const std::size_t tagLength = format_.markup ? markup.Take(text) : 0) {
            text.remove_prefix(tagLength);
            continue;
        }
        // Taken before PopCodePoint moves the text on. Skipped tags count too, so it points into
        // the string as passed in.
        const std::size_t offset = textLength_ - text.size();
        char32_t character = PopCodePoint(text);
        if (character == '\t') {
            character = ' ';
        }
        const Glyph& glyph = font.GlyphFor(std::max(character, U' '));
        if (!glyphs_.empty()) {
            glyphs_.back().advance += font.Kerning(glyphs_.back().glyph, glyph) * format_.size;
        }
        // A control character such as '\n' keeps its place in glyphs_ but takes no width.
        const float advance = character < ' ' ? 0 : glyph.advance * format_.size + format_.letterSpacing;
        glyphs_.push_back({glyph, character, offset, {}, advance, markup.color, markup.underline});
    }
}

// One past the last glyph of the line that begins at `first`. Blanks hang over the edge.
std::size_t TextLayout::LineEnd(std::size_t first) const {
    std::size_t lastBreak = first;
    // Each visible advance includes letter spacing; this takes off the one after the last glyph.
    float width = -format_.letterSpacing;
    for (std::size_t i = first; i < glyphs_.size(); ++i) {
        const char32_t character = glyphs_[i].character;
        if (character == '\n') {
            return i + 1;
        }
        if (i > first && MayBreakBetween(glyphs_[i - 1].character, character)) {
            lastBreak = i;
        }
        width += glyphs_[i].advance;
        if (format_.wrapWidth > 0 && width > format_.wrapWidth + kFitTolerance && character > ' ' && i > first) {
            // A word wider than the line is cut before i. Either result lies past first, without
            // which BreakLines would never end.
            return lastBreak > first ? lastBreak : i;
        }
    }
    return glyphs_.size();
}

void TextLayout::BreakLines() {
    const float pitch = LineHeight() + format_.lineSpacing;
    lines_.clear();
    end_ = {0, Baseline()};
    for (std::size_t first = 0; first < glyphs_.size(); first = lines_.back().end) {
        Line line{LineEnd(first), 0};
        end_ = {0, Baseline() + pitch * static_cast<float>(lines_.size())};
        for (std::size_t i = first; i < line.end; ++i) {
            glyphs_[i].pen = end_;
            end_.x += glyphs_[i].advance;
            // Blanks at a wrapped end leave the width as it was. Between words they count once the
            // next visible glyph sets it from end_.x.
            const bool hangs = glyphs_[i].character <= ' ' && line.end < glyphs_.size();
            line.width = hangs ? line.width : end_.x - format_.letterSpacing;
        }
        lines_.push_back(line);
    }
    // Empty text or a final '\n' still gets a line for the caret, and max below needs at least
    // one.
    if (glyphs_.empty() || glyphs_.back().character == '\n') {
        end_ = {0, Baseline() + pitch * static_cast<float>(lines_.size())};
        lines_.push_back({glyphs_.size(), 0});
    }
    size_ = {std::ranges::max(lines_, {}, &Line::width).width,
             pitch * static_cast<float>(lines_.size()) - format_.lineSpacing};
}

void TextLayout::AlignLines() {
    std::size_t i = 0;
    float shift = 0;
    for (const Line& line : lines_) {
        shift = (size_.x - line.width) * AlignmentShare(format_.align);
        for (; i < line.end; ++i) {
            glyphs_[i].pen.x += shift;
        }
    }
    end_.x += shift;
}

float TextLayout::Baseline() const {
    // With capitals 0.7 high this is (1.2 + 0.7) / 2 = 0.95 type sizes down, leaving 0.25 above
    // and below them.
    return format_.font ? (kLineHeight + format_.font->CapHeight()) / 2 * format_.size : 0;
}

Vec2 TextLayout::CaretPosition(std::size_t offset) const {
    // Offsets rise through glyphs_, as the search requires. One inside a tag or a character goes
    // to the next glyph.
    const auto glyph = std::ranges::lower_bound(glyphs_, offset, {}, &PlacedGlyph::offset);
    return (glyph == glyphs_.end() ? end_ : glyph->pen) - Vec2{0, Baseline()};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    // The nearest line counts first, then the nearest place in it.
    const auto distanceTo = [&](Vec2 pen) {
        return std::pair{std::abs(pen.y - Baseline() + LineHeight() / 2 - point.y), std::abs(pen.x - point.x)};
    };
    std::size_t nearest = textLength_;
    // Starting from the end, with a strict comparison below, lets the end win a tie.
    auto least = distanceTo(end_);
    for (const PlacedGlyph& glyph : glyphs_) {
        if (distanceTo(glyph.pen) < least) {
            least = distanceTo(glyph.pen);
            nearest = glyph.offset;
        }
    }
    return nearest;
}

}  // namespace platform
