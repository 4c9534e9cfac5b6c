// How something drawn is coloured and mixed with what lies under it.
#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace platform {

enum class BlendMode { Normal, Additive, Multiply, Screen };

// "normal", "additive", "multiply" or "screen"; throws on anything else.
BlendMode ParseBlendMode(std::string_view name);

struct Paint {
    Color tint{1, 1, 1, 1};  // Multiplies the colours and the alpha.
    BlendMode blend = BlendMode::Normal;
    bool greyed = false;
    bool silhouette = false;  // Keeps only the shape of a picture: white before the tint.
};

}  // namespace platform
