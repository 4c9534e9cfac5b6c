// The framework's conventions for skeletons: one track, "Idle" by default, 30 key frames a second, flipping by mirror.
#pragma once

#include "framework/resources/animation/anim_util.h"
#include "platform/animation/bone_utility.h"
#include "platform/animation/skeleton.h"

namespace banyox::SkeletonAnimHelper {

using platform::Skeleton;
using Track = std::shared_ptr<platform::TrackEntry>;
using TrackListener = Callback<platform::TrackEntry&>;
using CustomListener = Callback<platform::TrackEntry&, const platform::AnimationEvent&>;
using AnimUtil::GetTimeByFrame;

inline constexpr const char* DefaultAnimName = "Idle";
// The play, queue and ClearTrack helpers all work on this track. An animation put on another track
// is not replaced by them; ClearTracks and the JumpToTime overload with a track number reach
// further.
inline constexpr int CurrTrack = 0;

// Null for an object without a skeleton, so check it before passing the skeleton on, as
// PlayDefaultAnim does.
inline Skeleton* GetAnimCom(const SceneObject& object) { return object.FindComponent<Skeleton>(); }
inline platform::UISkeleton* GetAnimUICom(const SceneObject& object) {
    return object.FindComponent<platform::UISkeleton>();
}

// Playing. These replace the current animation; the `Add` ones queue behind it.
inline Track PlayAnim(Skeleton& skeleton, std::string_view name) {
    return skeleton.SetAnimation(CurrTrack, name, false);
}
inline Track LoopPlayAnim(Skeleton& skeleton, std::string_view name) {
    return skeleton.SetAnimation(CurrTrack, name, true);
}
// Waits its turn on CurrTrack. To play an intro and then idle, call PlayAnim first and
// AddLoopPlayAnim second; in the opposite order PlayAnim would replace what was running.
inline Track AddPlayAnim(Skeleton& skeleton, std::string_view name) {
    return skeleton.AddAnimation(CurrTrack, name, false);
}
inline Track AddLoopPlayAnim(Skeleton& skeleton, std::string_view name) {
    return skeleton.AddAnimation(CurrTrack, name, true);
}
inline Track PlayDefaultAnim(Skeleton& skeleton) { return LoopPlayAnim(skeleton, DefaultAnimName); }
// Nothing for an object without a skeleton.
void PlayDefaultAnim(SceneObject& object);
Track ClearPlayAnim(Skeleton& skeleton, std::string_view name);

inline float GetAnimTimeScale(const Skeleton& skeleton) { return skeleton.timeScale; }
// Shares one field with PauseAnim and ResumePlayAnim: setting a non-zero scale during a pause ends
// the pause, and the next resume overwrites the scale with 1.
inline void SetTimeScale(Skeleton& skeleton, float scale) { skeleton.timeScale = scale; }
// A pause is just a time scale of 0, and the old scale is not kept. A skeleton slowed to 0.5 comes
// back at 1, so a caller that needs 0.5 must read it beforehand and set it again.
inline void PauseAnim(Skeleton& skeleton) { skeleton.timeScale = 0; }
// At normal speed, whatever it was before the pause.
inline void ResumePlayAnim(Skeleton& skeleton) { skeleton.timeScale = 1; }

// Resets the pose but leaves the tracks, so an animation still on them can pose the skeleton
// again. ClearAnimPose does both.
inline void SetToSetupPose(Skeleton& skeleton) { skeleton.SetToSetupPose(); }
inline void ClearTracks(Skeleton& skeleton) { skeleton.ClearTracks(); }
// Empties CurrTrack only, while ClearTracks empties all of them.
inline void ClearTrack(Skeleton& skeleton) { skeleton.ClearTrack(CurrTrack); }
void ClearAnimPose(Skeleton& skeleton);

inline Track GetCurrAnimTrack(const Skeleton& skeleton) { return skeleton.Current(CurrTrack); }
inline std::string GetCurrAnimName(const Skeleton& skeleton) { return skeleton.AnimationName(); }
// Compares names and nothing else. It does not look at the time scale, so a paused skeleton can
// still count as playing.
inline bool IsPlayingAnim(const Skeleton& skeleton, std::string_view name) { return skeleton.AnimationName() == name; }

// Seeking; an idle track is left alone.
Track JumpToTime(Track entry, float time, bool stop);
// With `stop`, the track entry is frozen, not the skeleton. ResumePlayAnim sets the skeleton's
// scale and so does not set such an entry moving again.
inline Track JumpToTime(Skeleton& skeleton, int track, float time, bool stop) {
    return JumpToTime(skeleton.Current(track), time, stop);
}
// Takes a time in seconds, in spite of its name; the overload below takes a frame number.
inline Track StopCurrAnimJumpToFrame(Skeleton& skeleton, float time) {
    return JumpToTime(skeleton, CurrTrack, time, true);
}
// The argument's type picks the overload: 15 is frame 15, which becomes 15 / 30 = 0.5 seconds,
// while 15.f is taken as 15 seconds.
inline Track StopCurrAnimJumpToFrame(Skeleton& skeleton, int frame) {
    return StopCurrAnimJumpToFrame(skeleton, GetTimeByFrame(frame));
}

// Events.
inline void AddStartEvent(Skeleton& skeleton, TrackListener listener) { skeleton.onStart.Add(listener); }
inline void RemoveStartEvent(Skeleton& skeleton, TrackListener listener) { skeleton.onStart.Remove(listener); }
inline void AddEndEvent(Skeleton& skeleton, TrackListener listener) { skeleton.onEnd.Add(listener); }
inline void RemoveEndEvent(Skeleton& skeleton, TrackListener listener) { skeleton.onEnd.Remove(listener); }
inline void AddCompleteEvent(Skeleton& skeleton, TrackListener listener) { skeleton.onComplete.Add(listener); }
inline void RemoveCompleteEvent(Skeleton& skeleton, TrackListener listener) { skeleton.onComplete.Remove(listener); }
inline void AddCustomEvent(Skeleton& skeleton, CustomListener listener) { skeleton.onEvent.Add(listener); }
inline void RemoveCustomEvent(Skeleton& skeleton, CustomListener listener) { skeleton.onEvent.Remove(listener); }

// The look.
inline bool GetFlipX(const Skeleton& skeleton) { return skeleton.ScaleX() == -1; }
// Writes exactly 1 or -1, so any other horizontal scale is lost. GetFlipX in turn tests for
// exactly -1, and a skeleton mirrored at -2 would read as not flipped.
inline void SetFlipX(Skeleton& skeleton, bool flip) { skeleton.SetScaleX(flip ? -1.f : 1.f); }
inline void SetColor(Skeleton& skeleton, Color color) { skeleton.SetTint(color); }
// Replaces the whole tint: a red skeleton set to alpha 0.5 turns white at half strength.
// SetRawColorAlpha keeps the red and changes only the alpha.
inline void SetColorAlpha(Skeleton& skeleton, float alpha) { skeleton.SetTint(Color::White().WithAlpha(alpha)); }
inline void SetRawColorAlpha(Skeleton& skeleton, float alpha) { skeleton.SetTint(skeleton.Tint().WithAlpha(alpha)); }
// Changes the skin without resetting the slots; SwitchSkin does both.
inline void SetSkin(Skeleton& skeleton, std::string_view skin) { skeleton.SetSkin(skin); }
void SwitchSkin(Skeleton& skeleton, std::string_view skin);
inline void SetAttachment(Skeleton& skeleton, std::string_view slot, std::string_view attachment) {
    skeleton.ShowDisplay(slot, attachment);
}

// Returns a reference, so the skeleton's object must have a renderer. Where that is not certain,
// use the SetSortingOrder overload for objects, which checks first.
inline platform::Renderer& GetRenderer(const Skeleton& skeleton) {
    return skeleton.Owner().GetComponent<platform::Renderer>();
}
inline void EnabledRenderer(Skeleton& skeleton, bool isOn) { GetRenderer(skeleton).SetEnabled(isOn); }
inline int GetSortingOrder(const Skeleton& skeleton) { return GetRenderer(skeleton).sortingOrder; }
inline void SetSortingOrder(Skeleton& skeleton, int order) { GetRenderer(skeleton).sortingOrder = order; }
// Of the object's own renderer, if it has one; and of every renderer in its tree.
void SetSortingOrder(SceneObject& object, int order);
void SetAllSortingOrder(SceneObject& object, int order);

// Bones.
inline platform::BoneUtility& AddBoneUtility(Skeleton& skeleton) {
    return skeleton.Owner().AddComponent<platform::BoneUtility>();
}
// Adds a new BoneUtility on every call, without looking for one already there. Call it once per
// skeleton and keep the result.
inline SceneObject& SpawnBoneHierarchy(Skeleton& skeleton) { return AddBoneUtility(skeleton).SpawnHierarchy(); }
// The component goes on the skeleton's own object, not on a bone's, and which bone it follows is
// left to the caller.
inline platform::BoneFollower& AddBoneUtilityBone(Skeleton& skeleton) {
    return skeleton.Owner().AddComponent<platform::BoneFollower>();
}
inline platform::BoneConstraint& AddBoneUtilityConstraint(Skeleton& skeleton) {
    return skeleton.Owner().AddComponent<platform::BoneConstraint>();
}

}  // namespace banyox::SkeletonAnimHelper
