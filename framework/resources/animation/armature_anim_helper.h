// The framework's conventions for armatures: "Idle" by default, once unless it loops, and a short fade-in.
#pragma once

#include "framework/resources/animation/anim_util.h"
#include "platform/animation/armature.h"

namespace banyox::ArmatureAnimHelper {

using platform::Armature;
using State = std::shared_ptr<platform::ArmatureState>;
using Listener = Callback<const platform::ArmatureEvent&>;
using AnimUtil::GetTimeByFrame;

// PlayDefaultAnim loops this animation, whereas PlayAnim with the same name would play it once.
inline constexpr const char* DefaultAnimName = "Idle";
// Shared by the plain and the looping fade-in, since the looping one goes through FadeInPlayAnim;
// a change here alters both.
inline constexpr float FadeInTime = 0.1f;
inline constexpr int PlayOnceTimes = 1;
// As a play count, 0 means repeat without end, not "do not play". Passing 0 as `times` to PlayAnim
// is therefore the same as calling LoopPlayAnim.
inline constexpr int LoopTimes = 0;

// Playing.
inline State PlayAnim(Armature& armature, std::string_view name, int times = PlayOnceTimes) {
    return armature.Play(name, times);
}
inline State LoopPlayAnim(Armature& armature, std::string_view name) { return armature.Play(name, LoopTimes); }
inline State PlayDefaultAnim(Armature& armature) { return LoopPlayAnim(armature, DefaultAnimName); }
inline State FadeInPlayAnim(Armature& armature, std::string_view name, int times = PlayOnceTimes) {
    return armature.FadeIn(name, FadeInTime, times);
}
inline State LoopFadeInPlayAnim(Armature& armature, std::string_view name) {
    return FadeInPlayAnim(armature, name, LoopTimes);
}
inline void StopAnim(Armature& armature) { armature.Stop(); }
// Names no animation and so leaves that choice to the armature. Unlike in PlayAnim, `times` has no
// default: the caller must decide between a count and LoopTimes.
inline State ContinuePlayAnim(Armature& armature, int times) { return armature.Play({}, times); }
// Destroys its object too.
inline void DeleteAnim(Armature& armature) { armature.Dispose(true); }

// May be null, so test the result before using it, as IsPlayingAnim and IsCompletedPlayingAnim do.
inline State GetAnimState(const Armature& armature, std::string_view name) { return armature.State(name); }
// Both are false for an animation that is not the last one played.
bool IsPlayingAnim(const Armature& armature, std::string_view name);
bool IsCompletedPlayingAnim(const Armature& armature, std::string_view name);

inline float GetAnimTimeScale(const Armature& armature) { return armature.timeScale; }
// Belongs to the armature, not to one state, so playing another animation through these helpers
// does not reset it.
inline void SetAnimTimeScale(Armature& armature, float scale) { armature.timeScale = scale; }
inline bool GetFlipX(const Armature& armature) { return armature.FlipX(); }
inline void SetFlipX(Armature& armature, bool flip) { armature.SetFlipX(flip); }
inline int GetSortingOrder(const Armature& armature) { return armature.SortingOrder(); }
inline void SetSortingOrder(Armature& armature, int order) { armature.SetSortingOrder(order); }

// These do nothing for an object without an armature.
void PlayDefaultAnim(SceneObject& object);
void SetSortingOrder(SceneObject& object, int order);
// Goes through the overload above, so the object itself is destroyed along with its armature; do
// not use the reference afterwards.
void DeleteAnim(SceneObject& object);

// Events.
inline void AddStartEvent(Armature& armature, Listener listener) { armature.Listeners("start").Add(listener); }
// Add and Remove find their list by the same literal key. A key changed in only one of the two
// would leave the listener attached.
inline void RemoveStartEvent(Armature& armature, Listener listener) { armature.Listeners("start").Remove(listener); }
inline void AddLoopCompleteEvent(Armature& armature, Listener listener) {
    armature.Listeners("loopComplete").Add(listener);
}
inline void RemoveLoopCompleteEvent(Armature& armature, Listener listener) {
    armature.Listeners("loopComplete").Remove(listener);
}
// A different list from "loopComplete": a listener added to one is not taken off by the Remove
// function of the other.
inline void AddCompleteEvent(Armature& armature, Listener listener) { armature.Listeners("complete").Add(listener); }
inline void RemoveCompleteEvent(Armature& armature, Listener listener) {
    armature.Listeners("complete").Remove(listener);
}
inline void AddFrameEvent(Armature& armature, Listener listener) { armature.Listeners("frameEvent").Add(listener); }
inline void RemoveFrameEvent(Armature& armature, Listener listener) {
    armature.Listeners("frameEvent").Remove(listener);
}
inline void AddSoundEvent(Armature& armature, Listener listener) { armature.Listeners("soundEvent").Add(listener); }
inline void RemoveSoundEvent(Armature& armature, Listener listener) {
    armature.Listeners("soundEvent").Remove(listener);
}

// Slots and bones; null when there is none of that name.
inline platform::SpriteRenderer* GetSlot(const Armature& armature, std::string_view slot) {
    // Tells only whether the slot exists; its renderer may have no sprite at the moment. Use
    // GetSlotSceneObject when something must be on show.
    return armature.FindSlot(slot);
}
inline SceneObject* GetBone(const Armature& armature, std::string_view bone) { return armature.FindBone(bone); }
SceneObject* GetSlotSceneObject(const Armature& armature, std::string_view slot);
// Leaves the armature unchanged when it has no such slot, and does not report that to the caller.
void ReplaceSelfSlotDisplay(Armature& armature, std::string_view slot, std::string_view displayName, int displayIndex);

}  // namespace banyox::ArmatureAnimHelper
