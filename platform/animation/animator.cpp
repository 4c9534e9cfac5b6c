/*
 * Keeps a single playhead: playing a state replaces it, and each advance moves its time on and
 * applies the pose there. Without a playhead, advancing does nothing.
 */
#include "platform/animation/animator.h"

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace platform {

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimationClip* clip = layer == 0 ? FindClip(state) : nullptr;
    if (!clip) return Log::Warning(Format("\"{0}\" has no state \"{1}\" on layer {2}", Owner().Name(), state, layer));
    // The playhead counts seconds: a normalized time of 0.5 in a clip of 2 seconds starts at 1.
    state_ = Playhead{clip, clip->playTimes, normalizedTime * clip->length};
    ResetPose();
    // A step of zero applies the starting pose at once, without waiting for the next advance.
    Advance(0);
}

const AnimationClip& Animator::CurrentClip(int layer, int index) const {
    if (state_ && layer == 0 && index == 0) return *state_->clip;
    throw Error(Format("\"{0}\" has no clip {1} on layer {2}", Owner().Name(), index, layer));
}

float Animator::NormalizedTime(int layer) const {
    return state_ && layer == 0 ? static_cast<float>(state_->Passes()) : 0;
}

void Animator::AutoPlay(const std::string& name) {
    if (!Controller()->clips.empty()) Play(name.empty() ? Controller()->clips.front().name : name);
}

void Animator::Advance(float seconds) {
    if (!state_) return;
    state_->time += std::max(seconds, 0.f);
    Apply(*state_);
    Show();
}

}  // namespace platform
