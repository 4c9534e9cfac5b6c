/*
 * Fetches an effect from the lobby scene's cache, scales it and places it in a UI graph.
 */
#include "game/app/common/ui_effects.h"

#include "game/app/common/game_const.h"
#include "game/app/scenes/loading_scenes.h"
#include "platform/animation/armature.h"

namespace tarvok {

SceneObject& ShowEffect(platform::ui::Graph& holder, const char* templatePath, float scale) {
    SceneObject& effect = *LobbyScene::Loader().GetCacheSceneObject(GameConst::TemplatePath(templatePath));
    // Scales width and height only; depth stays at 1.
    effect.SetLocalScale({scale, scale, 1});
    holder.SetNativeObject(&effect);
    return effect;
}

void ShowBigFlash(platform::ui::Graph& holder, float scale) {
    // The armature needs its animation started by name, unlike the particles.
    ShowEffect(holder, GameConst::bigFlashTemplatePath, scale).GetComponent<platform::Armature>().Play("50007");
}

}  // namespace tarvok
