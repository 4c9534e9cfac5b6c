// Pictures: an image shows the one its layout names, a loader the one that code gives it.
#pragma once

#include <memory>

#include "platform/ui/widget.h"

namespace platform {
class Sprite;
}

namespace platform::ui {

class Image : public Widget {
public:
    // `Natural` stretches a sliced picture and contains any other.
    enum class Fit { Natural, Contain, Cover, Stretch };
    // `Squeezed` draws the whole picture narrower; the others cut a part of it off.
    enum class Fill { None, Squeezed, Horizontal, Vertical, Radial };

    Image();

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // Null shows nothing.
    virtual void SetSprite(std::shared_ptr<Sprite> sprite);

    Color color = Color::White();
    float brightness = 0;  // From -1, black, to 1, white.
    BlendMode blend = BlendMode::Normal;
    Fit fit = Fit::Natural;
    Fill fill = Fill::None;
    float fillAmount = 1;
    Vec2 mirror{1};  // -1 flips that axis.
    bool isRound = false;

protected:
    Vec2 Measure(Vec2 size) override;
    bool TakesRoomInLine() const override { return sprite_ != nullptr; }
    void DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) override;

private:
    Rect PictureArea() const;
    void DrawPicture(Canvas& canvas, const Affine& transform, const Paint& paint) const;
    void DrawDisc(Canvas& canvas, const Affine& transform, const Paint& paint) const;

    std::shared_ptr<Sprite> sprite_;
};

class Loader final : public Image {
public:
    // Empty after `SetSprite`.
    const std::string& Url() const { return url_; }
    // A picture's URL or a sprite's resource path. An empty or unknown one shows nothing.
    void SetUrl(std::string_view url);
    void SetSprite(std::shared_ptr<Sprite> sprite) override;

private:
    std::string url_;
};

}  // namespace platform::ui
