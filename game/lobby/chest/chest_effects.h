// The scene objects that the key-chest screen shows inside its graphs.
#pragma once

#include "platform/base/prelude.h"

namespace platform::ui {
class Graph;
}

// The graph owns what is placed in it. `scale` is in pixels to a world unit.
namespace tarvok::ChestEffects {

void PlayChest(platform::ui::Graph& host, const char* templatePath, const char* animation, float scale);
void PlayFlash(platform::ui::Graph& host, float scale);
void PlayParticles(platform::ui::Graph& host, const char* templatePath);

}  // namespace tarvok::ChestEffects
