#include "game/app/common/ui_effects.h"

#include "game/app/scenes/loading_scenes.h"

namespace tarvok {

SceneObject& ShowEffect(platform::ui::Graph& holder, std::string_view templatePath, float scale) {
    SceneObject& effect = *LobbyScene::Loader().GetCacheSceneObject(Format("Prefab/{0}", templatePath));
    effect.SetLocalScale({scale, scale, 1});
    holder.SetNativeObject(&effect);
    return effect;
}

}  // namespace tarvok
