#include "sandbox/sdk/overlay/overlay_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/resources.h"
#include "platform/base/format.h"
#include "platform/device/screen.h"
#include "platform/render/sprite.h"

namespace sandbox {

using namespace platform;

namespace {

constexpr Color kInk = Color::FromRgb(0x1b1040);
constexpr Color kQuiet = Color::FromRgb(0xc9b8ff);
constexpr Color kEdge = Color::FromRgb(0x9b7bff);
constexpr Color kBackdrop = Color::FromRgb(0x0e0826, 0.94f);
constexpr TextStyle kTitleStyle{.outlineColor = kInk, .outline = 5, .lip = 3};
constexpr TextStyle kBodyStyle{.outlineColor = kInk, .outline = 3, .lip = 2};
constexpr TextStyle kQuietStyle{.color = kQuiet};

// The card, about the middle of the screen.
constexpr Rect kPanel{-310, -330, 620, 690};
constexpr Rect kRibbon{-280, -390, 560, 116};
constexpr Vec2 kTitleCenter{0, -344};
constexpr Rect kPicture{-266, -244, 532, 320};
constexpr Vec2 kPlaceholderCenter{0, 32};
constexpr Vec2 kExplanationCenter{0, 136};
constexpr Rect kTrack{-266, 204, 532, 36};
constexpr Vec2 kCountdownCenter{0, 284};
constexpr Vec2 kCloseCenter{296, -448};
constexpr float kCloseTouchSize = 104;
constexpr float kPopSeconds = 0.18f;
constexpr float kRayDegreesPerSecond = 24;

// Heights above the bottom edge.
constexpr float kToastHeight = 250;
constexpr float kPlayMoneyHeight = 19;
constexpr Vec2 kToastTextBox{580, 180};

Rect Around(Vec2 center, Vec2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }
Rect Inset(const Rect& area, float by) { return Around(area.Center(), area.Size() - 2 * by); }

// Design pixels with their origin at that fraction of the screen's height, on its middle line.
Affine DesignSpace(float heightFraction) {
    const Vec2 screen = Screen::Size();
    const float scale = std::min(screen.x / Screen::kDesignWidth, screen.y / Screen::kDesignHeight);
    return Affine::Translation({screen.x / 2, screen.y * heightFraction}) * Affine::Scale(Vec2(scale));
}

std::shared_ptr<Sprite> CommonArt(std::string_view name) {
    return Resources::Require<Sprite>(Format("UI/A000_common/{0}", name));
}

TextFormat Centered(float size) { return {.size = size, .align = TextAlign::Center}; }

void DrawCentered(Canvas& canvas, const TextLayout& text, const TextStyle& style, Vec2 center, const Affine& space,
                  const Paint& paint = {}) {
    canvas.DrawText(text, style, center - text.Size() / 2.f, space, paint);
}

}  // namespace

OverlayPainter::OverlayPainter()
    : panel_(CommonArt("panel")),
      ribbon_(CommonArt("ribbon")),
      rays_(CommonArt("rays")),
      playButton_(CommonArt("btn_green")),
      play_(CommonArt("play")),
      track_(CommonArt("track")),
      bar_(CommonArt("bar_green")),
      closeButton_(CommonArt("btn_red_round")),
      cross_(CommonArt("cross")),
      playMoney_(SdkOverlay::kPlayMoneyLine, Centered(24)),
      videoTitle_("VIDEO", Centered(52)),
      breakTitle_("AD BREAK", Centered(52)),
      placeholder_("PLACEHOLDER", Centered(40)),
      explanation_("On a phone, an ad plays here.\nLocal play has none.", Centered(30)) {}

Rect OverlayPainter::CloseButtonArea() { return DesignSpace(0.5f).Bounds(Around(kCloseCenter, Vec2(kCloseTouchSize))); }

void OverlayPainter::DrawCard(Canvas& canvas, const CardView& card) {
    const float rest = 1 - std::min(card.age / kPopSeconds, 1.f);
    const float shown = 1 - rest * rest;
    canvas.FillRect(Around(canvas.Size() / 2.f, canvas.Size()), {}, {.tint = kBackdrop.WithAlpha(kBackdrop.a * shown)});

    const Affine space = DesignSpace(0.5f) * Affine::Scale(Vec2(Lerp(0.85f, 1.f, shown)));
    canvas.DrawSprite(*panel_, kPanel, space);
    canvas.DrawSprite(*ribbon_, kRibbon, space);
    DrawCentered(canvas, card.kind == AdKind::Video ? videoTitle_ : breakTitle_, kTitleStyle, kTitleCenter, space);
    DrawPicture(canvas, card, space);
    DrawCentered(canvas, explanation_, kQuietStyle, kExplanationCenter, space);
    DrawCountdown(canvas, card, space);

    const float closeSize = card.isClosePressed ? 72 : 80;
    canvas.DrawSprite(*closeButton_, Around(kCloseCenter, Vec2(closeSize)), space);
    canvas.DrawSprite(*cross_, Around(kCloseCenter - Vec2(0, 3), Vec2(closeSize * 0.56f)), space);
}

void OverlayPainter::DrawPicture(Canvas& canvas, const CardView& card, const Affine& space) const {
    constexpr ShapeStyle kScreen{
        .fill = Color::FromRgb(0x2a1a6e), .bottomFill = Color::FromRgb(0x8d3a8a), .lineColor = kInk, .lineWidth = 6};
    canvas.DrawRoundedRect(kPicture, 26, kScreen, space);

    const Affine middle = space * Affine::Translation(kPicture.Center() - Vec2(0, 30));
    canvas.PushClip(Inset(kPicture, kScreen.lineWidth), space);
    canvas.DrawSprite(*rays_, Around({}, Vec2(540)), middle * Affine::Rotation(card.age * kRayDegreesPerSecond),
                      {.tint = Color::White().WithAlpha(0.55f)});
    canvas.PopClip();

    const Affine pulsing = middle * Affine::Scale(Vec2(1 + 0.04f * std::sin(card.age * 2 * kPi)));
    canvas.DrawSprite(*playButton_, Around({}, {190, 140}), pulsing);
    canvas.DrawSprite(*play_, Around({2, -5}, Vec2(84)), pulsing);
    DrawCentered(canvas, placeholder_, kTitleStyle, kPlaceholderCenter, space);
}

void OverlayPainter::DrawCountdown(Canvas& canvas, const CardView& card, const Affine& space) {
    Rect bar = Inset(kTrack, 4);
    bar.width = Lerp(bar.height, bar.width, card.age < card.seconds ? card.age / card.seconds : 1);
    canvas.DrawSprite(*track_, kTrack, space);
    canvas.DrawSprite(*bar_, bar, space);

    const std::pair shown{card.kind, static_cast<int>(std::ceil(card.seconds - card.age))};
    if (std::exchange(countdownShown_, shown) != shown) {
        const char* format = card.kind == AdKind::Video ? "Reward in {0}" : "Back to the game in {0}";
        countdown_.Set(Format(format, shown.second), Centered(38));
    }
    DrawCentered(canvas, countdown_, kBodyStyle, kCountdownCenter, space);
}

void OverlayPainter::DrawToast(Canvas& canvas, const std::string& text, float opacity) {
    if (toastShown_ != text) {
        toastShown_ = text;
        TextFormat format = Centered(30);
        format.wrapWidth = kToastTextBox.x;
        toast_.SetToFit(text, format, kToastTextBox, 24);
    }
    constexpr ShapeStyle kPlate{.fill = kInk.WithAlpha(0.95f), .lineColor = kEdge, .lineWidth = 3};
    const Affine space = DesignSpace(1);
    const Vec2 center{0, -kToastHeight + 12 * (1 - opacity)};
    const Paint paint{.tint = Color::White().WithAlpha(opacity)};
    canvas.DrawRoundedRect(Around(center, toast_.Size() + Vec2(64, 40)), 36, kPlate, space, paint);
    DrawCentered(canvas, toast_, {}, center, space, paint);
}

void OverlayPainter::DrawPlayMoneyLine(Canvas& canvas) const {
    const Affine space = DesignSpace(1);
    const Vec2 center{0, -kPlayMoneyHeight};
    const Rect plate = Around(center, {playMoney_.Size().x + 32, 32});
    canvas.DrawRoundedRect(plate, plate.height / 2, {.fill = kInk.WithAlpha(0.6f)}, space);
    DrawCentered(canvas, playMoney_, kQuietStyle, center, space);
}

}  // namespace sandbox
