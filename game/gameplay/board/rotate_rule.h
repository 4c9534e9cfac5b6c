// The text that says how a board turns: rules of four numbers, "0,1,0.5,3|1,-1,1,2". Each rule is a change of speed
// and then a hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prelude.h"
#include "platform/tween/tween.h"

namespace tarvok {

struct RotateRule {
    static constexpr size_t kFieldCount = 4;

    // Every part counts, even an empty one; an empty text has none.
    static std::vector<std::string> SplitRules(std::string_view rules);
    // Throws unless it begins with four numbers.
    static RotateRule Parse(std::string_view rule);

    void AppendTo(platform::Tween sequence, Callback<float> onSpeed) const;

    float fromSpeed = 0;  // Counter-clockwise.
    float nextSpeed = 0;
    float accelerateDuration = 0;  // Seconds.
    float duration = 0;
};

}  // namespace tarvok
