// Plays one state at a time, on a single layer: <animator> in a template. Each clip is a state, and the first is
// entered at once unless the template names another.
#pragma once

#include <optional>
#include <string_view>

#include "platform/animation/keyframe_animator.h"

namespace platform {

class Animator : public KeyframeAnimator {
public:
    // An unknown state or layer gives a warning and changes nothing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    // Throws when the layer has no such clip.
    const AnimationClip& CurrentClip(int layer = 0, int index = 0) const;
    // Passes of the current state so far: it goes on growing past 1.
    float NormalizedTime(int layer = 0) const;

protected:
    void AutoPlay(const std::string& name) override;
    void Advance(float seconds) override;

private:
    std::optional<Playhead> state_;
};

}  // namespace platform
