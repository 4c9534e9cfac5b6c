/*
 * Places a sprite in two steps: PixelArea gives its rectangle around the pivot, and PixelsToWorld
 * carries that into the world. Draw and WorldBounds share both, so bounds match what is drawn.
 * Both steps need a sprite, which their callers check first.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/assets/template.h"
#include "platform/render/canvas.h"

namespace platform {

void SpriteRenderer::Read(const XmlElement& element) {
    ReadCommon(element);
    sprite = ReadAsset<Sprite>(element, "src");
    color = element.GetColor("color");
    flipX = element.GetBool("flipX");
    flipY = element.GetBool("flipY");
    if (element.Has("size")) size = element.GetVec2("size");
}

void SpriteRenderer::CopySettingsFrom(const Component& original) {
    Renderer::CopySettingsFrom(original);
    const auto& source = static_cast<const SpriteRenderer&>(original);
    sprite = source.sprite;
    color = source.color;
    flipX = source.flipX;
    flipY = source.flipY;
    size = source.size;
}

// In the sprite's pixels from its pivot, y down.
Rect SpriteRenderer::PixelArea() const {
    // A size of 2 by 1 at 100 pixels per unit gives 200 by 100; with pivot (0.5, 0) the rectangle
    // starts at (-100, -100) and ends at the pivot's height.
    const Vec2 extent = size ? *size * sprite->PixelsPerUnit() : sprite->Size();
    return {-sprite->Pivot().x * extent.x, (sprite->Pivot().y - 1) * extent.y, extent.x, extent.y};
}

Affine SpriteRenderer::PixelsToWorld() const {
    // Pixels run y down and the world y up, so the unflipped case is the one that negates y.
    return PlaneToWorld(Owner()) * Affine::Scale(Vec2(flipX ? -1 : 1, flipY ? 1 : -1) / sprite->PixelsPerUnit());
}

Rect SpriteRenderer::WorldBounds() const { return sprite ? PixelsToWorld().Bounds(PixelArea()) : Rect{}; }

void SpriteRenderer::Draw(Canvas& canvas, const Affine& view, const Paint& paint) {
    static const int kFillColor = Shader::PropertyId("_FillColor");
    static const int kFillPhase = Shader::PropertyId("_FillPhase");
    if (!sprite) return;

    const Affine transform = view * PixelsToWorld();
    Paint own = WithMaterial(paint);
    own.tint = own.tint * color;
    canvas.DrawSprite(*sprite, PixelArea(), transform, own);

    // The fill is a second, silhouette drawing over the first: phase 0.5 on a tint of alpha 0.8
    // covers it with alpha 0.4.
    if (const float phase = FindFloat(kFillPhase).value_or(0); phase > 0) {
        own.tint = FindColor(kFillColor).value_or(Color::White()).WithAlpha(phase * own.tint.a);
        own.silhouette = true;
        canvas.DrawSprite(*sprite, PixelArea(), transform, own);
    }
}

}  // namespace platform
