// Owns "[WorldSpace]", the root of world-space content.
#pragma once

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class WorldSpaceMgr final : public BaseComponentMgr<WorldSpaceMgr> {
public:
    void Init() override;

    // Puts the object under the root; it keeps its local pose.
    void In(SceneObject& object);
    // Does nothing while the game has supplied no mask.
    void SetWorldMaskActive(bool value);

    Handle<SceneObject> worldMask;

private:
    void OnDestroy() override;

    Handle<SceneObject> root_;
};

}  // namespace banyox
