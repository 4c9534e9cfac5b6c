/*
 * Sizes, fits and draws a sprite, whole, partly filled or as a disc. `DrawContent` settles
 * mirroring and colour, `DrawPicture` picks the way to draw, and `PictureArea` gives both kinds of
 * picture their rectangle within or beyond the box. `Loader` adds a lookup by URL and keeps that
 * URL only while the sprite came from it.
 */
#include "platform/ui/widgets/image.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/packages.h"

namespace platform::ui {

Image::Image() { SetLengths(Length::Auto(), Length::Auto()); }

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    Refit();
    NotifyParent();
}

Vec2 Image::Measure(Vec2 size) {
    if (!sprite_) return Vec2(0);
    const Vec2 natural = sprite_->Size();
    if (!sprite_->Borders().IsEmpty() || (LengthOn(0).isAuto && LengthOn(1).isAuto)) return natural;
    // The side that is not automatic sets the scale: a 200 by 100 sprite given a width of 50
    // measures 50 by 25.
    const int given = LengthOn(0).isAuto ? 1 : 0;
    return natural * (size[given] / natural[given]);
}

Rect Image::PictureArea() const {
    const bool isSliced = !sprite_->Borders().IsEmpty();
    if (fit == Fit::Stretch || (fit == Fit::Natural && isSliced)) return Box();
    const Vec2 ratio = Size() / sprite_->Size();
    const bool covers = fit == Fit::Cover || isRound;
    // A 200 by 100 sprite in a 100 by 100 box has ratios 0.5 and 1. Covering takes 1 and puts the
    // corner at (-50, 0); containing takes 0.5 and puts it at (0, 25).
    const Vec2 size = sprite_->Size() * (covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    const Vec2 corner = (Size() - size) / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

void Image::DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) {
    if (!sprite_ || Box().IsEmpty() || (fill != Fill::None && fillAmount <= 0)) return;
    // A mirrored axis is first shifted by the full size, so that x becomes width - x and the
    // picture stays in its box.
    const Affine mirrored = transform * Affine::Translation(Size() * (1.f - mirror) / 2.f) * Affine::Scale(mirror);
    // Darkening works through the tint, -0.25 giving a level of 0.75. A tint cannot lighten, so a
    // positive brightness lays a white silhouette over the picture instead.
    const float level = std::clamp(1 + brightness, 0.f, 1.f);
    Paint own = paint;
    own.tint = paint.tint * color * Color{level, level, level, 1};
    own.blend = blend;
    DrawPicture(canvas, mirrored, own);
    if (brightness <= 0) return;
    DrawPicture(canvas, mirrored, {.tint = Color::White().WithAlpha(own.tint.a * brightness), .silhouette = true});
}

void Image::DrawPicture(Canvas& canvas, const Affine& transform, const Paint& paint) const {
    if (isRound) return DrawDisc(canvas, transform, paint);
    Rect area = PictureArea();
    const float amount = std::min(fillAmount, 1.f);
    switch (fill) {
        case Fill::Horizontal: return canvas.DrawSpritePart(*sprite_, area, {0, 0, amount, 1}, transform, paint);
        // The part kept is at the bottom: an amount of 0.25 starts at 0.75 of the height.
        case Fill::Vertical: return canvas.DrawSpritePart(*sprite_, area, {0, 1 - amount, 1, amount}, transform, paint);
        case Fill::Radial: return canvas.DrawSpriteSector(*sprite_, area, 0, 360 * amount, transform, paint);
        case Fill::Squeezed: area.width *= amount; break;
        case Fill::None: break;
    }
    if (fit != Fit::Cover) return canvas.DrawSprite(*sprite_, area, transform, paint);
    // Cuts off what lies outside the box. An area 200 wide that starts at -50 in a box 100 wide
    // keeps the fractions from 0.25 to 0.75.
    const Rect inBox{-area.x / area.width, -area.y / area.height, Width() / area.width, Height() / area.height};
    canvas.DrawSpritePart(*sprite_, area, inBox, transform, paint);
}

void Image::DrawDisc(Canvas& canvas, const Affine& transform, const Paint& paint) const {
    constexpr int kSides = 48;
    Texture& texture = *sprite_->GetTexture();
    const Vec2 textureSize(texture.Width(), texture.Height());
    const Rect area = PictureArea();
    std::array<MeshVertex, kSides> rim;
    std::array<int, 3 * (kSides - 2)> triangles;
    for (int i = 0; i < kSides; ++i) {
        const Vec2 point = Size() / 2.f * (1.f + Rotated({1, 0}, 360.f * static_cast<float>(i) / kSides));
        const Vec2 inSprite = (point - area.Min()) / area.Size() * sprite_->Size();
        rim[i] = {.position = point, .uv = (sprite_->Area().Min() + inSprite) / textureSize};
        // The triangles fan out from point 0, so the first two points complete none and 48 sides
        // need 46.
        if (i >= 2) std::ranges::copy(std::array{0, i - 1, i}, triangles.begin() + 3 * (i - 2));
    }
    canvas.DrawMesh(&texture, rim, triangles, transform, paint);
}

void Loader::SetUrl(std::string_view url) {
    url_ = url;
    // The qualified call passes over `Loader::SetSprite`, which would clear the URL just stored.
    Image::SetSprite(url_.empty() ? nullptr : Packages::FindPicture(url_));
    if (!url_.empty() && !GetSprite()) Log::Warning(Format("Loader '{0}' found no picture at '{1}'", name, url_));
}

void Loader::SetSprite(std::shared_ptr<Sprite> sprite) {
    url_.clear();
    Image::SetSprite(std::move(sprite));
}

}  // namespace platform::ui
