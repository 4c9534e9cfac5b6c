/*
 * Lays out short strings and checks their line counts, widths, carets and glyphs, then draws one
 * letter and reads a column of its pixels. Expected widths come from unwrapped layouts measured by
 * WidthOf, so the wrapping cases hold for whatever metrics the font has.
 */
#include "platform/device/screen.h"
#include "platform/render/text/text_layout.h"
#include "tests/platform/render/drawing.h"

namespace platform {
namespace {

float WidthOf(std::string_view text) { return TextLayout(text, {}).Size().x; }

TEST(Text, BreaksLinesAtBlanksIdeographsAndAsALastResortInsideWords) {
    const struct {
        std::string_view text;
        // Zero leaves lines unwrapped. A width too narrow for one letter still puts one on each
        // line, as 1 does for "WW".
        float wrapWidth;
        int lines;
        // That of the widest line: "knife knife a" breaks into "knife" and "knife a", as "knife
        // kn" has no room for the second word.
        float width;
    } cases[] = {
        {"", 0, 1, 0},
        {"knife\n", 0, 2, WidthOf("knife")},
        {"knife knife", WidthOf("knife knife"), 1, WidthOf("knife knife")},
        {"knife knife a", WidthOf("knife kn"), 2, WidthOf("knife a")},
        {"WWWWW", WidthOf("WW"), 3, WidthOf("WW")},
        {"a 图形质量", WidthOf("a 图形"), 2, WidthOf("a 图形")},
        {"WW", 1, 2, WidthOf("W")},
        {"a\xff\xe5", 0, 1, WidthOf("a\uFFFD\uFFFD")},
    };
    for (const auto& [text, wrapWidth, lines, width] : cases) {
        const TextLayout layout(text, {.wrapWidth = wrapWidth});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_NEAR(layout.Size().x, width, 0.01) << text;
    }
    EXPECT_EQ(TextLayout("图", {}).Glyphs()[0].glyph.face, 1);
}

TEST(Text, ShrinksToFitAlignsAndFindsTheCaret) {
    TextLayout layout;
    layout.SetToFit("A rather long title", {.size = 60}, {300, 100}, 20);
    EXPECT_LE(layout.Size().x, 300);
    // One unit larger already overflows, so the size found is within one unit of the largest that
    // fits the width.
    EXPECT_GT(TextLayout("A rather long title", {.size = layout.Format().size + 1}).Size().x, 300);

    layout.Set("WWWW\né", {.align = TextAlign::Right});
    EXPECT_NEAR(layout.CaretPosition(7).x, layout.Size().x, 0.01);
    EXPECT_NEAR(layout.CaretPosition(5).y, layout.LineHeight(), 0.01);
    // Offsets count bytes: 4 ends the first line, 5 starts the second, and 6 is left out because
    // it falls inside the two bytes of "é".
    for (const size_t offset : {0, 2, 4, 5, 7})
        EXPECT_EQ(layout.OffsetAt(layout.CaretPosition(offset) + Vec2(2, 10)), offset);
}

TEST(Text, ReadsMarkupOnlyWhenAsked) {
    constexpr std::string_view kText = "a[color=#ff0000]b[/color][c]";
    const TextLayout layout(kText, {.markup = true});
    // The glyphs are a, b, [, c and ]: an unknown tag stays as text.
    ASSERT_EQ(layout.Glyphs().size(), 5);
    EXPECT_EQ(layout.Glyphs()[1].color, Color::FromRgb(0xff0000));
    EXPECT_FALSE(layout.Glyphs()[2].color);
    EXPECT_EQ(TextLayout(kText, {}).Glyphs().size(), kText.size());
}

TEST(Text, HasAnOutlineALipAndAGradientWithSharpEdgesAtAnySize) {
    const TextLayout layout("I", {.size = 100});
    const TextStyle style{
        .color = {0, 1, 0}, .bottomColor = Color{0, 1, 1}, .outlineColor = {1, 0, 0}, .outline = 6, .lip = 8};
    for (const int scale : {1, 3}) {
        Screen::SetResolution(720 * scale, 1280 * scale);
        const Bitmap picture = Picture([&](Canvas& canvas) {
            canvas.DrawText(layout, style, {50, 50}, Affine::Scale(Vec2(scale)));
        });
        const Bitmap stem = picture.Crop({static_cast<int>(50 + layout.Size().x / 2) * scale, 0, 1, 300 * scale});
        const auto& column = stem.Pixels();
        const auto isFill = [](Pixel pixel) { return pixel.g > 250; };
        const auto isOutline = [](Pixel pixel) { return pixel.r > 127; };
        const auto top = std::ranges::find_if(column, isFill);
        const auto bottom = std::find_if_not(top, column.end(), isFill);

        // Outline above the fill is 6 units; below it the lip adds 8, giving 14, or 42 pixels at
        // scale 3.
        EXPECT_NEAR(std::count_if(column.begin(), top, isOutline), 6 * scale, 1);
        EXPECT_NEAR(std::count_if(bottom, column.end(), isOutline), 14 * scale, 1);
        EXPECT_LT(top->b, 20);
        EXPECT_GT(bottom[-1].b, 235);
        // One blended pixel at either end of the fill, whatever the scale; a stretched small
        // picture would have more.
        EXPECT_LE(std::ranges::count_if(column, [](Pixel pixel) { return pixel.g > 5 && pixel.g <= 250; }), 2);
    }
}

}  // namespace
}  // namespace platform
