// The game's own base for an entity's scene component.
#pragma once

#include "framework/core/ecs/ecs_bases.h"

namespace tarvok {

class EngineComponent : public BaseEngineComponent {};

}  // namespace tarvok
