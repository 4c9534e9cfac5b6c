// A rectangle of a texture, with the pivot and scale that place it in the world and its nine-slice borders.
#pragma once

#include <memory>

#include "platform/assets/asset.h"
#include "platform/base/math.h"

namespace platform {

class Texture;

inline constexpr float kPixelsPerUnit = 100;

// The borders, in pixels, that keep their size when a sprite is stretched.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

class Sprite : public Asset {
public:
    // The whole texture, pivoted at its centre.
    explicit Sprite(std::shared_ptr<Texture> texture);
    // `area` is in pixels from the texture's top left; `pivot` runs from 0 to 1 with y up.
    Sprite(std::shared_ptr<Texture> texture, Rect area, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kPixelsPerUnit,
           Slice slice = {});

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& Area() const { return area_; }
    const Slice& Borders() const { return slice_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    // In pixels.
    Vec2 Size() const { return {area_.width, area_.height}; }
    // In world units.
    Vec2 WorldSize() const { return Size() / pixelsPerUnit_; }

private:
    std::shared_ptr<Texture> texture_;
    Rect area_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kPixelsPerUnit;
    Slice slice_;
};

}  // namespace platform
