/*
 * Holds the skeleton helpers that need several steps or a component lookup; those that start an
 * animation go through the inline helpers and so use CurrTrack.
 */
#include "framework/resources/animation/skeleton_anim_helper.h"

namespace banyox::SkeletonAnimHelper {

void PlayDefaultAnim(SceneObject& object) {
    if (Skeleton* skeleton = GetAnimCom(object)) PlayDefaultAnim(*skeleton);
}

// Empties the track first, so the new animation starts on an idle track instead of replacing a
// running one.
Track ClearPlayAnim(Skeleton& skeleton, std::string_view name) {
    ClearTrack(skeleton);
    return PlayAnim(skeleton, name);
}

void ClearAnimPose(Skeleton& skeleton) {
    skeleton.SetToSetupPose();
    skeleton.ClearTracks();
}

Track JumpToTime(Track entry, float time, bool stop) {
    if (!entry) return entry;
    entry->time = time;
    // Freezes this entry alone; the skeleton's own time scale is untouched.
    if (stop) entry->timeScale = 0;
    return entry;
}

// Resets the slots after the skin is set, so that they are set up under the new skin.
void SwitchSkin(Skeleton& skeleton, std::string_view skin) {
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
}

void SetSortingOrder(SceneObject& object, int order) {
    if (auto* renderer = object.FindComponent<platform::Renderer>()) renderer->sortingOrder = order;
}

void SetAllSortingOrder(SceneObject& object, int order) {
    object.ForEachComponentInChildren<platform::Renderer>([order](auto& renderer) { renderer.sortingOrder = order; });
}

}  // namespace banyox::SkeletonAnimHelper
