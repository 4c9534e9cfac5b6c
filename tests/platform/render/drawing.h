// What the drawing tests share.
#pragma once

#include <gmock/gmock.h>

#include "platform/render/canvas.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

// The unary plus turns each channel into an int, which would otherwise be printed as a character.
inline void PrintTo(const Pixel& pixel, std::ostream* out) { *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b; }

MATCHER_P3(IsRgb, r, g, b, "") {
    // Absorbs the rounding of blending and filtering. Alpha is not compared.
    constexpr int kTolerance = 3;
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= kTolerance;
}

inline std::shared_ptr<Sprite> SolidSprite(int width, int height, Pixel color) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(width, height, color)));
}

inline Bitmap Picture(std::function<void(Canvas&)> draw) {
    const Callback<Canvas&> overlay = BindUnowned(std::move(draw));
    // The overlay is registered for one capture only. It is removed through the same callback
    // object, so that later pictures start without it.
    Graphics::AddOverlay(overlay);
    Bitmap picture = Graphics::Capture();
    Graphics::RemoveOverlay(overlay);
    return picture;
}

}  // namespace platform
