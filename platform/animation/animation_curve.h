// A value over time, given by keys with tangents and smooth between them.
#pragma once

#include <vector>

namespace platform {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // Slopes, in value per unit of time.
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // Cubic Hermite between keys, the nearest key's value outside them, 0 without keys.
    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace platform
