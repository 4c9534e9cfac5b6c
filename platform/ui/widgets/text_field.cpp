/*
 * Keeps text typeset in `layout_` and draws it with its outline and shadow. New text, settings or
 * a new size mark the layout stale; `Measure` typesets while the box is fitted, and `Layout` does
 * so on the next use if the mark remains. Subclasses change the typesetting through `Typeset`.
 */
#include "platform/ui/widgets/text_field.h"

#include "platform/render/canvas.h"

namespace platform::ui {
namespace {

constexpr float kUnbounded = 1e6f;
constexpr float kSmallestType = 10;

float AlignShare(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1; }

}  // namespace

TextField::TextField() { SetLengths(Length::Auto(), Length::Auto()); }

void TextField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // Marked before `Refit`, because a `Measure` within it typesets and clears the mark.
    isStale_ = true;
    Refit();
}

void TextField::SetSettings(Settings settings) {
    settings_ = std::move(settings);
    isStale_ = true;
    Refit();
}

void TextField::SetColor(Color color) {
    style.color = color;
    style.bottomColor.reset();
}

void TextField::Typeset(TextLayout& layout, Vec2 size) const {
    TextFormat format = settings_.format;
    Vec2 room = size;
    if (LengthOn(0).isAuto) room.x = settings_.maxWidth > 0 ? settings_.maxWidth : kUnbounded;
    // A line's height includes air above and below, which a snug box need not hold.
    room.y = LengthOn(1).isAuto ? kUnbounded : room.y + (TextLayout::kLineHeight - 1) * format.size;
    // Follows the choice of `room.x`, so that an automatic width wraps at `maxWidth`.
    if (settings_.wraps) format.wrapWidth = room.x;
    // Type already smaller than the usual minimum keeps its own size as the limit.
    layout.SetToFit(text_, format, room, std::min(kSmallestType, format.size));
}

Vec2 TextField::Measure(Vec2 size) {
    // Empty text still holds the height of one line, at no width.
    if (text_.empty()) return {0, settings_.format.size * TextLayout::kLineHeight};
    Typeset(layout_, size);
    isStale_ = false;
    return layout_.Size();
}

const TextLayout& TextField::Layout() {
    if (std::exchange(isStale_, false)) Typeset(layout_, Size());
    return layout_;
}

Vec2 TextField::TextTopLeft(const TextLayout& layout) const {
    // Text of 120 by 30 centred in a box of 200 by 50 starts at (40, 10).
    return (Size() - layout.Size()) * Vec2(AlignShare(settings_.format.align), settings_.verticalAlign);
}

void TextField::DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) {
    if (!text_.empty()) DrawLayout(canvas, Layout(), TextTopLeft(Layout()), transform, paint);
}

void TextField::DrawLayout(Canvas& canvas, const TextLayout& layout, Vec2 topLeft, const Affine& transform,
                           const Paint& paint) const {
    TextStyle drawn = style;
    // Type of 28 that was shrunk to 14 gives 0.5, which halves the outline and the shadow's offset
    // too.
    const float shrink = layout.Format().size / settings_.format.size;
    drawn.outline *= shrink;
    // A shadow straight below in the outline's colour becomes a lip of the text, without a second
    // drawing.
    if (shadowColor == style.outlineColor && style.outline > 0 && shadowOffset.x == 0 && shadowOffset.y > 0) {
        drawn.lip = shadowOffset.y * shrink;
    } else if (shadowColor.a > 0) {
        Paint shadow = paint;
        shadow.tint = paint.tint * shadowColor;
        // The outline is white so that the tint alone gives the shadow its colour.
        const TextStyle shape{.outlineColor = Color::White(), .outline = drawn.outline, .underline = style.underline};
        canvas.DrawText(layout, shape, topLeft + shadowOffset * shrink, transform, shadow);
    }
    canvas.DrawText(layout, drawn, topLeft, transform, paint);
}

RichTextField::RichTextField() {
    Settings settings = GetSettings();
    settings.wraps = true;
    settings.format.markup = true;
    SetSettings(std::move(settings));
}

}  // namespace platform::ui
