// Effect templates shown inside a screen.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/graph.h"

namespace tarvok {

// A new instance of "Prefab/<templatePath>" from the lobby scene's cache, in place of what the graph showed before.
// Its particles start by themselves.
platform::SceneObject& ShowEffect(platform::ui::Graph& holder, const char* templatePath, float scale = 1);
// The rays of light behind a prize.
void ShowBigFlash(platform::ui::Graph& holder, float scale);

}  // namespace tarvok
