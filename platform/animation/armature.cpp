/*
 * Plays one clip at a time on a keyframe animator and reports its progress to listeners. Starting
 * a clip replaces the held state, resets the pose and shows the clip's first moment at once. After
 * that, each update moves a playing state on, fires the events it passes and poses the bones.
 * Stopping only sets a flag, so time and pose stay put until that state is resumed.
 */
#include "platform/animation/armature.h"

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace platform {

std::shared_ptr<ArmatureState> Armature::Play(std::string_view name, int times) {
    if (!name.empty()) return FadeIn(name, 0, times);
    if (state_ && state_->isStopped && !state_->IsCompleted()) {
        state_->isStopped = false;
        // Passes already made still count, because the time is kept: stopped at 1.5 passes, a
        // value of 2 leaves half a pass to play.
        if (times >= 0) state_->playTimes = times;
        return state_;
    }
    if (state_) return FadeIn(state_->clip->name, 0, times);
    const bool hasClips = Controller() && !Controller()->clips.empty();
    return hasClips ? FadeIn(Controller()->clips.front().name, 0, times) : nullptr;
}

std::shared_ptr<ArmatureState> Armature::FadeIn(std::string_view name, float seconds, int times) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Warning(Format("\"{0}\" has no animation \"{1}\"", Owner().Name(), name));
        return nullptr;
    }
    state_ = std::make_shared<ArmatureState>(ArmatureState{{clip, times < 0 ? clip->playTimes : times}});
    CrossFade(seconds);
    // Bones that the new clip has no track for would otherwise keep the pose of the last one.
    ResetPose();
    Apply(*state_);
    Show();
    return state_;
}

void Armature::Stop() {
    if (state_) state_->isStopped = true;
}

std::shared_ptr<ArmatureState> Armature::State(std::string_view name) const {
    return state_ && state_->clip->name == name ? state_ : nullptr;
}

void Armature::Dispose(bool disposeDisplay) {
    Stop();
    if (disposeDisplay) return Owner().Destroy();
    Destroy();
}

Event<const ArmatureEvent&>& Armature::Listeners(std::string_view type) {
    if (type == "start") return onStart_;
    if (type == "loopComplete") return onLoopComplete_;
    if (type == "complete") return onComplete_;
    if (type == "frameEvent") return onFrameEvent_;
    if (type == "soundEvent") return onSoundEvent_;
    throw Error(Format("An armature has no event \"{0}\"", type));
}

void Armature::AutoPlay(const std::string& name) {
    if (!name.empty()) Play(name);
}

void Armature::Advance(float seconds) {
    if (!state_ || !state_->IsPlaying()) return;
    // A listener may start another animation.
    const std::shared_ptr<ArmatureState> state = state_;
    // Fired on the first advance and not by Play, so a listener added right after Play still hears
    // it.
    if (!std::exchange(state->hasStarted, true)) onStart_({*state});
    state->Advance(
        seconds,
        [&](const AnimationEvent& event) {
            (event.isSound ? onSoundEvent_ : onFrameEvent_)({*state, event.name});
        },
        [&] { onLoopComplete_({*state}); });
    // Uses the current state and not the local one: if a listener switched clips, the new one's
    // pose must show.
    Apply(*state_);
    Show();
    if (state->IsCompleted()) onComplete_({*state});
}

}  // namespace platform
