// The framework's conventions for animators: one layer, played from the beginning; and the length of a key frame.
#pragma once

#include "platform/animation/animator.h"
#include "platform/base/prelude.h"
#include "platform/scene/scene_object.h"

namespace banyox::AnimUtil {

inline constexpr int kKeyFramesPerSecond = 30;

constexpr float GetTimeByFrame(int keyFrameNum) {
    return static_cast<float>(keyFrameNum) * (1.f / kKeyFramesPerSecond);
}
constexpr float GetAnimTimeByAnimFrame(int keyFrame, float animRate) {
    return 1 / animRate * static_cast<float>(keyFrame) * kKeyFramesPerSecond * GetTimeByFrame(1);
}

inline void PlayAnim(platform::Animator& animator, std::string_view name) { animator.Play(name); }
// Throws while nothing plays.
inline bool IsPlayingAnim(const platform::Animator& animator, std::string_view name) {
    return animator.CurrentClip().name == name;
}
// In passes: it goes on growing past 1.
inline float GetCurAnimProgress(const platform::Animator& animator) { return animator.NormalizedTime(); }

// In seconds; 0 when there is no such clip.
inline float GetClipLength(const platform::Animator* animator, std::string_view clipName) {
    const auto* clip = animator && animator->Controller() ? animator->Controller()->FindClip(clipName) : nullptr;
    return clip ? clip->length : 0;
}

}  // namespace banyox::AnimUtil
