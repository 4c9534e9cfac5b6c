// A figure that plays one named animation at a time, a given number of times: <armature> in a template.
//
//   effect.GetComponent<Armature>().Play("50007");       as often as the clip says
//   chest.GetComponent<Armature>().Play("50001", 1);
#pragma once

#include <memory>
#include <string_view>

#include "platform/animation/keyframe_animator.h"
#include "platform/base/event.h"

namespace platform {

struct ArmatureState : Playhead {
    bool isStopped = false;
    bool hasStarted = false;

    bool IsPlaying() const { return !isStopped && !IsCompleted(); }
};

struct ArmatureEvent {
    const ArmatureState& state;
    std::string_view name;  // Of a keyed event or sound.
};

class Armature : public KeyframeAnimator {
public:
    static constexpr int kClipsOwnTimes = -1;

    // `times` 0 repeats without end. Without a name it goes on with the last animation if that was stopped, plays it
    // again if not, or else plays the first. An unknown name gives a warning and null.
    std::shared_ptr<ArmatureState> Play(std::string_view name = {}, int times = kClipsOwnTimes);
    std::shared_ptr<ArmatureState> FadeIn(std::string_view name, float seconds, int times = kClipsOwnTimes);
    // Holds the pose.
    void Stop();
    // Null unless that is the last animation played.
    std::shared_ptr<ArmatureState> State(std::string_view name) const;

    bool FlipX() const { return ScaleX() < 0; }
    void SetFlipX(bool isFlipped) { SetScaleX(isFlipped ? -1.f : 1.f); }

    // Removes this component or, with `disposeDisplay`, its whole object.
    void Dispose(bool disposeDisplay);

    // The listeners of "start", "loopComplete", "complete", "frameEvent" or "soundEvent".
    Event<const ArmatureEvent&>& Listeners(std::string_view type);

protected:
    void AutoPlay(const std::string& name) override;
    void Advance(float seconds) override;

private:
    std::shared_ptr<ArmatureState> state_;
    Event<const ArmatureEvent&> onStart_, onLoopComplete_, onComplete_, onFrameEvent_, onSoundEvent_;
};

}  // namespace platform
