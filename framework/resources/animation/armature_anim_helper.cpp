/*
 * Wraps armature lookups that can come back empty, so that a missing component, state or slot
 * gives false, null or no action.
 */
#include "framework/resources/animation/armature_anim_helper.h"

#include "platform/render/sprite_renderer.h"

namespace banyox::ArmatureAnimHelper {

// The state is null when the armature returns none for this name, and that counts as not playing.
bool IsPlayingAnim(const Armature& armature, std::string_view name) {
    const State state = armature.State(name);
    return state && state->IsPlaying();
}

bool IsCompletedPlayingAnim(const Armature& armature, std::string_view name) {
    const State state = armature.State(name);
    return state && state->IsCompleted();
}

void PlayDefaultAnim(SceneObject& object) {
    if (auto* armature = object.FindComponent<Armature>()) PlayDefaultAnim(*armature);
}

void SetSortingOrder(SceneObject& object, int order) {
    if (auto* armature = object.FindComponent<Armature>()) armature->SetSortingOrder(order);
}

void DeleteAnim(SceneObject& object) {
    if (auto* armature = object.FindComponent<Armature>()) DeleteAnim(*armature);
}

// A slot that exists but shows no sprite gives null here, although GetSlot would still return its
// renderer.
SceneObject* GetSlotSceneObject(const Armature& armature, std::string_view slot) {
    const platform::SpriteRenderer* renderer = armature.FindSlot(slot);
    return renderer && renderer->sprite ? &renderer->Owner() : nullptr;
}

// An unknown slot is filtered out first, so ReplaceDisplay is only called for a slot that FindSlot
// knows.
void ReplaceSelfSlotDisplay(Armature& armature, std::string_view slot, std::string_view displayName, int displayIndex) {
    if (armature.FindSlot(slot)) armature.ReplaceDisplay(slot, displayName, displayIndex);
}

}  // namespace banyox::ArmatureAnimHelper
