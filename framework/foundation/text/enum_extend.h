// Display texts for the members of an enumeration. It declares them beside itself:
//
//   constexpr EnumDescription<Mood> kMoodTexts[] = {{Mood::Calm, "All is well"}};
//   constexpr auto& DescriptionsOf(Mood) { return kMoodTexts; }
#pragma once

#include <optional>
#include <string_view>

namespace banyox {

template <class Enum>
struct EnumDescription {
    Enum member;
    std::string_view text;
};

namespace EnumExtend {

// None when the member has no description.
template <class Enum>
constexpr std::optional<std::string_view> GetEnumDescription(Enum value) {
    if constexpr (requires { DescriptionsOf(value); }) {
        for (const auto& [member, text] : DescriptionsOf(value)) {
            if (member == value) return text;
        }
    }
    return std::nullopt;
}

}  // namespace EnumExtend
}  // namespace banyox
