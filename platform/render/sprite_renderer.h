// Shows a sprite at its scene object, pivot on the object's origin.
#pragma once

#include <memory>
#include <optional>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
public:
    // <sprite src="path" color="#rrggbbaa" flipX="" flipY="" size="w h" sortingLayer="" order="" material=""/>
    void Read(const XmlElement& element);

    // The upright box around what is drawn, in world units; empty without a sprite.
    Rect WorldBounds() const;

    void Draw(Canvas& canvas, const Affine& view, const Paint& paint) override;

    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;  // In world units: stretches (or nine-slices) the sprite to this.

protected:
    void CopySettingsFrom(const Component& original) override;

private:
    Rect PixelArea() const;
    Affine PixelsToWorld() const;
};

}  // namespace platform
