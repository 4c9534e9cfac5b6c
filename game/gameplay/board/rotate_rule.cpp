/*
 * Turns rule text into timed speed changes on a tween sequence.
 */
#include "game/gameplay/board/rotate_rule.h"

#include "framework/foundation/text/number_parser.h"
#include "platform/base/text.h"

namespace tarvok {

std::vector<std::string> RotateRule::SplitRules(std::string_view rules) {
    return rules.empty() ? std::vector<std::string>() : platform::Split(rules, '|');
}

RotateRule RotateRule::Parse(std::string_view rule) {
    const std::vector<std::string> fields = platform::Split(rule, ',');
    const auto number = [&](size_t index) {
        // A missing field and an unreadable one both end in the error below, while fields after
        // the fourth are ignored.
        const auto value = index < fields.size() ? TryParseNumber<float>(fields[index]) : std::nullopt;
        if (!value) throw Error(Format("The rotation rule \"{0}\" is not four numbers", rule));
        return *value;
    };
    return {number(0), number(1), number(2), number(3)};
}

// Appending keeps rules in order: "0,1,0.5,3" climbs from 0 to 1 in half a second and then holds
// for three, taking 3.5 seconds of the sequence.
void RotateRule::AppendTo(platform::Tween sequence, Callback<float> onSpeed) const {
    const auto ramp = platform::Tweens::Value(fromSpeed, nextSpeed, accelerateDuration, std::move(onSpeed));
    sequence.Append(ramp.SetEase(platform::Ease::Linear)).AppendInterval(duration);
}

}  // namespace tarvok
