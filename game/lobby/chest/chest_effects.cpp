/*
 * Each function fetches a cached scene object by its template path, hangs it into the given graph
 * and starts its animation or particles; Place does the part they share.
 */
#include "game/lobby/chest/chest_effects.h"

#include "game/app/common/game_const.h"
#include "game/app/scenes/loading_scenes.h"
#include "platform/animation/armature.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/graph.h"

namespace tarvok::ChestEffects {
namespace {

using platform::Armature;
using platform::ui::Graph;

constexpr const char* kFlashAnimation = "50007";

SceneObject& Place(Graph& host, const char* templatePath, float scale) {
    // The path must name an object that the lobby's loader can deliver, as the result is
    // dereferenced at once.
    SceneObject& effect = *LobbyScene::Loader().GetCacheSceneObject(GameConst::TemplatePath(templatePath));
    host.SetNativeObject(&effect);
    // Set on each call, so a cached object does not keep an earlier scale. A scale of 100 gives
    // (100, 100, 1).
    effect.SetLocalScale({scale, scale, 1});
    return effect;
}

}  // namespace

void PlayChest(Graph& host, const char* templatePath, const char* animation, float scale) {
    Place(host, templatePath, scale).GetComponent<Armature>().Play(animation, 1);
}

void PlayFlash(Graph& host, float scale) {
    Place(host, GameConst::bigFlashTemplatePath, scale).GetComponent<Armature>().Play(kFlashAnimation);
}

void PlayParticles(Graph& host, const char* templatePath) {
    Place(host, templatePath, 1).GetComponent<platform::ParticleSystem>().Play();
}

}  // namespace tarvok::ChestEffects
