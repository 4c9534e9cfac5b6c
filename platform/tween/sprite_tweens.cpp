/*
 * Builds the sprite tweens on `Property`. `Tint` writes the whole colour, alpha included, while
 * `Fade` writes alpha alone, so when both run on one sprite the last to write decides its alpha.
 */
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

void SetColor(SpriteRenderer& sprite, Color color) { sprite.color = color; }

float Alpha(const SpriteRenderer& sprite) { return sprite.color.a; }
void SetAlpha(SpriteRenderer& sprite, float alpha) { sprite.color.a = alpha; }

}  // namespace

Tween Tweens::Tint(SpriteRenderer& sprite, Color to, float seconds) {
    return Property<&SpriteRenderer::color, SetColor>(sprite, to, seconds);
}

Tween Tweens::Fade(SpriteRenderer& sprite, float toAlpha, float seconds) {
    return Property<Alpha, SetAlpha>(sprite, toAlpha, seconds);
}

}  // namespace platform
