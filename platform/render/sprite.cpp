/*
 * Builds sprites and throws when the texture is missing; a rectangle given by the caller must also
 * have an area and lie within the texture, with borders that fit it.
 */
#include "platform/render/sprite.h"

#include "platform/base/error.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

Rect WholeOf(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        throw Error("a sprite needs a texture");
    }
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

}  // namespace

// texture_ is declared before area_, so it is already filled when WholeOf reads it.
Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)), area_(WholeOf(texture_)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect area, Vec2 pivot, float pixelsPerUnit, Slice slice)
    : texture_(std::move(texture)), area_(area), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), slice_(slice) {
    const Rect whole = WholeOf(texture_);
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 || area.x + area.width > whole.width ||
        area.y + area.height > whole.height) {
        throw Error("the sprite's rectangle lies outside its texture");
    }
    // Borders may meet but not overlap: across a width of 10, 4 and 6 pass while 5 and 6 throw.
    if (slice.left < 0 || slice.top < 0 || slice.right < 0 || slice.bottom < 0 ||
        slice.left + slice.right > area.width || slice.top + slice.bottom > area.height) {
        throw Error("the sprite's borders do not fit its rectangle");
    }
}

}  // namespace platform
