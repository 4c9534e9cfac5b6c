// The anchors of the game scene. The game environment sets them when it starts; until then they are empty.
#pragma once

#include "platform/base/prelude.h"

namespace tarvok {

struct TransformConst {
    static inline constinit Handle<SceneObject> KnifeLayer;
    static inline constinit Handle<SceneObject> SpinBoardLayer;
    static inline constinit Handle<SceneObject> EffectLayer;
    static inline constinit Handle<SceneObject> KeySpawnPosition;  // Where dropped keys appear.
};

}  // namespace tarvok
