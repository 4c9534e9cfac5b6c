/*
 * Edits one line of text, with `caret_` and `length_` counted in code points while the text is
 * stored as UTF-8. Typing, pasting, cutting and deleting meet in `Replace`, which applies the
 * selection and `maxLength`, sets the text, places the caret and then raises `onChanged`. The
 * selection is all or nothing, and moving the caret ends it. Drawing and `PlaceCaret` share
 * `ScrolledTopLeft`, so a press finds the glyph that is seen there.
 */
#include "platform/ui/widgets/text_input.h"

#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/device/application.h"
#include "platform/render/canvas.h"
#include "platform/ui/stage.h"

namespace platform::ui {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.3f;

}  // namespace

TextInput::TextInput() {
    Settings settings = GetSettings();
    settings.format.align = TextAlign::Left;
    SetSettings(std::move(settings));
}

void TextInput::SetText(std::string_view text) {
    // Set before the text, because the base class may typeset at once and a password's layout is
    // made from `length_`.
    length_ = DecodeUtf8(text).size();
    TextField::SetText(text);
    MoveCaret(length_);
}

void TextInput::SetPrompt(std::string_view prompt) {
    const TextFormat& format = GetSettings().format;
    prompt_.SetToFit(prompt, format, {Width(), format.size * 2}, format.size / 2);
}

void TextInput::Type(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    // Dropping control characters removes line breaks too, so pasted lines join into one.
    std::erase_if(typed, [&](char32_t c) { return c < ' ' || c == 0x7f || (takesDigitsOnly && (c < '0' || c > '9')); });
    if (!typed.empty()) Replace(caret_, caret_, typed);
}

bool TextInput::PressKey(Key key) {
    // At either end the range is empty, and `Replace` then does nothing unless all is selected.
    const size_t before = caret_ > 0 ? caret_ - 1 : 0;
    const size_t after = std::min(caret_ + 1, length_);
    switch (key) {
        case Key::Backspace: Replace(before, caret_, {}); break;
        case Key::Delete: Replace(caret_, after, {}); break;
        case Key::Left: MoveCaret(before); break;
        case Key::Right: MoveCaret(after); break;
        case Key::LineStart: MoveCaret(0); break;
        case Key::LineEnd: MoveCaret(length_); break;
        case Key::SelectAll: isAllSelected_ = true; break;
        case Key::Paste: Type(Application::Clipboard()); break;
        case Key::Copy:
        case Key::Cut:
            if (!isAllSelected_ || isPassword) break;
            Application::SetClipboard(Text());
            if (key == Key::Cut) Replace(0, length_, {});
            break;
        case Key::Enter:
            // Focus is dropped before the event, so a handler can give it to another widget.
            Stage::Instance().SetFocus(nullptr);
            onSubmit();
            break;
        default: return false;
    }
    return true;
}

void TextInput::Replace(size_t first, size_t last, std::u32string_view with) {
    if (isAllSelected_) std::tie(first, last) = std::pair<size_t, size_t>(0, length_);
    // Room counts what the replaced part frees: with a limit of 10 and a length of 8, replacing 3
    // leaves room for 5. Text already over the limit gives a negative number, taken as 0.
    const int room = maxLength - static_cast<int>(length_ - (last - first));
    with = with.substr(0, std::max(room, 0));
    if (first == last && with.empty()) return;
    SetText(EncodeUtf8(DecodeUtf8(Text()).replace(first, last - first, with)));
    // `SetText` has put the caret at the end, so it is moved to just behind the insertion.
    MoveCaret(first + with.size());
    onChanged();
}

void TextInput::MoveCaret(size_t to) {
    caret_ = to;
    // Restarts the blink, so that the caret shows right after each move.
    caretMovedAt_ = Time::UnscaledNow();
    isAllSelected_ = false;
}

void TextInput::PlaceCaret(Vec2 global) {
    const float x = BoxToGlobal().Inverse().Apply(global).x - ScrolledTopLeft().x;
    // A glyph counts once its middle is passed: with advances of 10, x = 16 passes the middles 5
    // and 15 and puts the caret at 2.
    const auto isBefore = [&](const TextLayout::PlacedGlyph& glyph) { return glyph.pen.x + glyph.advance / 2 < x; };
    MoveCaret(std::min<size_t>(std::ranges::count_if(Layout().Glyphs(), isBefore), length_));
}

// Text that is too long slides to keep the caret in view, where other text would shrink.
void TextInput::Typeset(TextLayout& layout, Vec2) const {
    TextFormat format = GetSettings().format;
    format.markup = false;
    // One asterisk for each code point keeps the caret's index valid in the hidden text.
    layout.Set(isPassword ? std::string(length_, '*') : Text(), format);
}

float TextInput::CaretX() {
    const auto& glyphs = Layout().Glyphs();
    if (glyphs.empty()) return 0;
    return caret_ < glyphs.size() ? glyphs[caret_].pen.x : glyphs.back().pen.x + glyphs.back().advance;
}

Vec2 TextInput::ScrolledTopLeft() {
    const Vec2 aligned = TextTopLeft(Layout());
    // With a width of 200 and the caret at 250, the text starts at -53 and the caret's right edge
    // meets the box's. Text that is too long starts at 0 until the caret would leave the box.
    return {std::min(std::max(aligned.x, 0.f), Width() - kCaretWidth - CaretX()), aligned.y};
}

void TextInput::DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) {
    const Vec2 topLeft = ScrolledTopLeft();
    // Needed because text that slides reaches beyond the box.
    canvas.PushClip(Box(), transform);
    if (!Text().empty()) {
        DrawLayout(canvas, Layout(), topLeft, transform, paint);
    } else if (!prompt_.Glyphs().empty()) {
        canvas.DrawText(prompt_, {.color = promptColor}, TextTopLeft(prompt_), transform, paint);
    }
    if (Stage::Instance().Focus() == this) {
        const float height = Layout().LineHeight();
        const float top = (Height() - height) * GetSettings().verticalAlign;
        const Color ink = paint.tint * style.color;
        if (isAllSelected_) {
            canvas.FillRect({topLeft.x, top, Layout().Size().x, height}, transform, {ink.WithAlpha(kSelectionAlpha)});
        } else if (std::fmod(Time::UnscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2) {
            canvas.FillRect({topLeft.x + CaretX(), top, kCaretWidth, height}, transform, {ink});
        }
    }
    canvas.PopClip();
}

}  // namespace platform::ui
