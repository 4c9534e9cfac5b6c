/*
 * Draws with the canvas, captures the frame and compares single pixels with values worked out by
 * hand. Picture runs the drawing as an overlay for one capture, and IsRgb allows for small
 * rounding differences. Untouched parts of the picture are black, which is how the tests tell that
 * something was cut away. Where batching matters, the number of draw calls of the last capture is
 * checked as well.
 */
#include "tests/platform/render/drawing.h"
#include "tests/support/support.h"

namespace platform {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

TEST(Canvas, PaintsColourASpriteOverWhatLiesBelow) {
    // The sprite is (200, 100, 0) on a grey of 50. Half alpha gives (200 + 50) / 2 = 125 for red,
    // Multiply 200 * 50 / 255 = 39, and Screen 255 - 55 * 205 / 255 = 211. Greyed weighs the
    // channels as 0.299 * 200 + 0.587 * 100, about 118. A silhouette shows only the tint.
    const struct {
        Paint paint;
        Pixel expected;
    } cases[] = {
        {{}, {200, 100, 0}},
        {{.tint = {0.5f, 1, 1, 1}}, {100, 100, 0}},
        {{.tint = {1, 1, 1, 0.5f}}, {125, 75, 25}},
        {{.blend = BlendMode::Additive}, {250, 150, 50}},
        {{.blend = BlendMode::Multiply}, {39, 20, 0}},
        {{.blend = BlendMode::Screen}, {211, 130, 50}},
        {{.greyed = true}, {118, 118, 118}},
        {{.tint = {1, 1, 0, 1}, .silhouette = true}, {255, 255, 0}},
    };
    Bitmap halfClear(10, 10, {200, 100, 0, 255});
    // The upper five rows are clear but white, so a paint that ignores the alpha would brighten
    // the ground at (50, 20). That pixel must stay grey in every case.
    std::fill_n(halfClear.Pixels().begin(), 50, Pixel{255, 255, 255, 0});
    const Sprite sprite(std::make_shared<Texture>(halfClear));

    for (const auto& [paint, expected] : cases) {
        const Bitmap picture = Picture([&](Canvas& canvas) {
            canvas.FillRect({0, 0, 100, 100}, {}, {Color::FromRgb(0x323232)});
            canvas.DrawSprite(sprite, {0, 0, 100, 100}, {}, paint);
        });
        EXPECT_THAT(picture.At(50, 80), IsRgb(expected.r, expected.g, expected.b));
        EXPECT_THAT(picture.At(50, 20), IsRgb(50, 50, 50));
    }
}

TEST(Canvas, NineSliceKeepsItsBordersAndPartsCutIt) {
    Bitmap framed(30, 30, kRed);
    // Puts a blue square of 10 by 10 into the middle of the red picture, exactly inside the
    // borders of 10 that the sprite declares.
    for (int i = 0; i < 100; ++i) framed.At(10 + i % 10, 10 + i / 10) = kBlue;
    const Sprite sprite(std::make_shared<Texture>(framed), {0, 0, 30, 30}, {}, 100, {10, 10, 10, 10});

    const Bitmap picture = Picture([&](Canvas& canvas) {
        // The borders stay 10 wide. Plain stretching to 300 would make them 100 wide, and x = 40
        // would be red.
        canvas.DrawSprite(sprite, {0, 0, 300, 100}, {});
        // The part is the left half of the finished rectangle, so the drawing ends at x = 150,
        // between the two pixels checked below.
        canvas.DrawSpritePart(sprite, {0, 200, 300, 100}, {0, 0, 0.5f, 1}, {});
        // This sweep leaves only the upper left quarter, so the other two corners checked below
        // stay empty.
        canvas.DrawSpriteSector(sprite, {0, 400, 100, 100}, 0, -90, {});
    });
    EXPECT_THAT(picture.At(8, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(40, 50), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.At(295, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(148, 250), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.At(152, 250), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.At(3, 403), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(97, 403), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.At(3, 497), IsRgb(0, 0, 0));
}

TEST(Canvas, ShapesHaveLinesAndRoundCorners) {
    // The line lies inside the shape's bounds: 3 pixels below the top edge is still line, 8 pixels
    // below is fill.
    const ShapeStyle style{.fill = {0, 0, 1}, .lineColor = {1, 0, 0}, .lineWidth = 6};
    const Bitmap picture = Picture([&](Canvas& canvas) {
        canvas.DrawRoundedRect({0, 0, 200, 100}, 40, style, {});
        canvas.DrawEllipse({0, 0, 200, 100}, style, Affine::Translation({0, 200}));
    });
    for (const int top : {0, 200}) {
        EXPECT_THAT(picture.At(4, top + 4), IsRgb(0, 0, 0));
        EXPECT_THAT(picture.At(100, top + 3), IsRgb(255, 0, 0));
        EXPECT_THAT(picture.At(100, top + 8), IsRgb(0, 0, 255));
    }
    // The rectangle's corner ends at x = 40, so its top line is already straight there. The
    // ellipse begins only 10 pixels further down at that x, and (40, 202) is empty.
    EXPECT_THAT(picture.At(40, 2), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(40, 202), IsRgb(0, 0, 0));
}

TEST(Canvas, ClipsNestAndDoNotOutliveAFailedOverlay) {
    const test::LogCapture log;
    Graphics::AddOverlay(BindUnowned([](Canvas& canvas) {
                             // This clip is still pushed when the overlay fails. Were it kept, the
                             // picture below would shrink to a single pixel.
                             canvas.PushClip({0, 0, 1, 1}, {});
                             throw std::runtime_error("broken overlay");
                         }),
                         -1);
    const Bitmap picture = Picture([](Canvas& canvas) {
        canvas.PushClip({0, 0, 50, 50}, Affine::Scale({2, 2}));
        canvas.PushClip({50, 50, 100, 100}, {});
        canvas.FillRect({0, 0, 720, 1280}, {}, {});
        canvas.PopClip();
        canvas.FillRect({0, 0, 720, 10}, {}, {});
    });
    // The first clip is scaled to 100 by 100, and the second overlaps it from 50 to 100 on both
    // axes, which leaves 50 * 50 pixels. After the pop only the first one counts, so the strip of
    // 720 by 10 is cut to 100 by 10.
    EXPECT_EQ(std::ranges::count(picture.Pixels(), Pixel{255, 255, 255, 255}), 50 * 50 + 100 * 10);
    EXPECT_THAT(picture.At(50, 99), IsRgb(255, 255, 255));
    EXPECT_TRUE(log.Contains("broken overlay"));
}

TEST(Canvas, BatchesAcrossTexturesOnlyWhereNothingOverlaps) {
    const auto red = SolidSprite(4, 4, kRed);
    const auto blue = SolidSprite(4, 4, kBlue);
    const auto drawRow = [&](Canvas& canvas) {
        // Ten pairs, 70 apart and 60 wide, so no pair touches the next. All red sprites can go
        // first and all blue ones after them, in two calls.
        for (float x = 0; x < 700; x += 70) {
            canvas.DrawSprite(*red, {x, 0, 60, 60}, {});
            canvas.DrawSprite(*blue, {x + 10, 10, 40, 40}, {});
        }
    };
    EXPECT_THAT(Picture(drawRow).At(660, 30), IsRgb(0, 0, 255));
    EXPECT_EQ(Graphics::DrawCalls(), 2);

    const Bitmap covered = Picture([&](Canvas& canvas) {
        drawRow(canvas);
        // This one lies on the first blue sprite and must be drawn after it. It cannot join the
        // first red batch, so a third call is needed.
        canvas.DrawSprite(*red, {20, 20, 20, 20}, {});
    });
    EXPECT_THAT(covered.At(30, 30), IsRgb(255, 0, 0));
    EXPECT_EQ(Graphics::DrawCalls(), 3);
}

}  // namespace
}  // namespace platform
