// Marks a scene object so that it survives the loading of another engine scene.
#pragma once

#include "platform/base/prelude.h"
#include "platform/scene/scene_object.h"

namespace banyox {

struct KeepAliveUtil {
    static void SetKeepAlive(SceneObject& object) { object.KeepAlive(); }
    static void SetKeepAlive(Component& component) { component.Owner().KeepAlive(); }
};

}  // namespace banyox
