// The standard easing curves, shared by tweens and UI transitions.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class Ease : std::uint8_t {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

// Maps progress in [0, 1] onto the curve. Exactly 0 and 1 at the ends; back and elastic overshoot between.
float Eased(Ease ease, float progress);

// The ease with this enumerator's name, such as "OutBack".
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace platform
