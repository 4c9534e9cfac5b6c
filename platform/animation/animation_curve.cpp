/*
 * Keys are sorted by time once, on construction, so evaluating can find the surrounding pair by
 * binary search and blend between them.
 */
#include "platform/animation/animation_curve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::ranges::stable_sort(keys_, {}, &CurveKey::time);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const CurveKey& from = *(next - 1);
    const CurveKey& to = *next;
    // `to` lies strictly after `time` and `from` does not, so the span is above zero even when
    // keys share a time.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float blend = t * t * (3 - 2 * t);
    return from.value + (to.value - from.value) * blend + span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

}  // namespace platform
