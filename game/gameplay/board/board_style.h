// The colour and the sounds of the board in play, from its table row.
#pragma once

#include "platform/base/prelude.h"

namespace platform {
class Material;
}

namespace tarvok::BoardStyle {

// Gives a particle material the board's colour.
void Tint(platform::Material& material);

// A board that is neither wood nor fruit is silent.
void PlayHitSound();
void PlayExplosionSound();

}  // namespace tarvok::BoardStyle
