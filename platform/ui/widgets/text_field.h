// Text in a box. A side that is automatic follows the text at once; text that does not fit shrinks.
#pragma once

#include "platform/render/text/text_layout.h"
#include "platform/ui/widget.h"

namespace platform::ui {

class TextField : public Widget {
public:
    struct Settings {
        TextFormat format{.size = 28, .align = TextAlign::Center};
        float verticalAlign = 0.5f;  // From 0, the top, to 1.
        float maxWidth = 0;          // Of an automatic width; 0 for no limit.
        bool wraps = false;
    };

    TextField();

    const std::string& Text() const override { return text_; }
    void SetText(std::string_view text) override;

    const Settings& GetSettings() const { return settings_; }
    void SetSettings(Settings settings);
    // Of the text as it is set, whatever the size of the box.
    Vec2 TextSize() { return Layout().Size(); }
    void SetColor(Color color);

    TextStyle style;
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear();

protected:
    const TextLayout& Layout();
    Vec2 TextTopLeft(const TextLayout& layout) const;
    void DrawLayout(Canvas& canvas, const TextLayout& layout, Vec2 topLeft, const Affine& transform,
                    const Paint& paint) const;

    virtual void Typeset(TextLayout& layout, Vec2 size) const;
    Vec2 Measure(Vec2 size) override;
    void OnResized() override { isStale_ = true; }
    void DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) override;

private:
    std::string text_;
    Settings settings_;
    TextLayout layout_;
    bool isStale_ = true;
};

// A text that wraps and reads markup.
class RichTextField final : public TextField {
public:
    RichTextField();
};

}  // namespace platform::ui
