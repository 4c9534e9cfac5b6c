// Effect templates shown inside a screen.
#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/graph.h"

namespace tarvok {

// A new instance of "Prefab/<templatePath>" from the lobby scene's cache, in place of what the graph showed before.
// Its particles start by themselves.
platform::SceneObject& ShowEffect(platform::ui::Graph& holder, std::string_view templatePath, float scale = 1);

}  // namespace tarvok
