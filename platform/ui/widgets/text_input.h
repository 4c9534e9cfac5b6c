// One line of text that the player edits. A touch gives it the stage's focus.
#pragma once

#include "platform/input/input_event.h"
#include "platform/ui/widgets/text_field.h"

namespace platform::ui {

class TextInput final : public TextField {
public:
    TextInput();

    void SetText(std::string_view text) override;
    // Shown while there is no text.
    void SetPrompt(std::string_view prompt);

    // For the stage, while this has the focus. `PressKey` says whether the key was used.
    void Type(std::string_view text);
    bool PressKey(Key key);
    void PlaceCaret(Vec2 global);

    Color promptColor = Color::White().WithAlpha(0.45f);
    int maxLength = 256;  // In characters.
    bool takesDigitsOnly = false;
    bool isPassword = false;

    Event<> onChanged;  // By the player.
    Event<> onSubmit;

protected:
    bool IsOpaqueByKind() const override { return true; }
    void Typeset(TextLayout& layout, Vec2 size) const override;
    void DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) override;

private:
    // Counted in characters. A selection of the whole text takes the place of the range.
    void Replace(size_t first, size_t last, std::u32string_view with);
    void MoveCaret(size_t to);
    float CaretX();
    Vec2 ScrolledTopLeft();

    TextLayout prompt_;
    size_t caret_ = 0;
    size_t length_ = 0;
    double caretMovedAt_ = 0;
    bool isAllSelected_ = false;
};

}  // namespace platform::ui
