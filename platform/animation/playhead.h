// How far one playing of a clip has come.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/animation/animator_controller.h"

namespace platform {

struct Playhead {
    const AnimationClip* clip = nullptr;
    int playTimes = 1;  // Or `AnimationClip::kEndless`.
    double time = 0;    // Seconds since the start, over all passes.
    float timeScale = 1;

    bool IsEndless() const { return playTimes <= AnimationClip::kEndless; }
    bool IsCompleted() const { return !IsEndless() && Passes() >= playTimes; }
    double Passes() const { return time / clip->length; }
    // The moment of the clip to show.
    float ClipTime() const { return IsCompleted() ? clip->length : static_cast<float>(std::fmod(time, clip->length)); }

    // Moves on, then reports each keyed event and each end of a pass on the way, in order.
    template <class OnEvent, class OnPassEnd>
    void Advance(float seconds, OnEvent&& onEvent, OnPassEnd&& onPassEnd) {
        const double from = Passes();
        time += std::max(seconds * timeScale, 0.f);
        const double to = IsEndless() ? Passes() : std::min<double>(Passes(), playTimes);
        for (double pass = std::floor(from); from < to && pass < to; ++pass) {
            const bool endsPass = pass + 1 <= to;
            for (const AnimationEvent& event : clip->events) {
                const double at = pass + event.time / clip->length;
                if (at >= from && (at < to || endsPass)) onEvent(event);
            }
            if (endsPass) onPassEnd();
        }
    }
};

}  // namespace platform
