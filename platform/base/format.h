// The one formatter, free of locale. Received text is an argument, never a format.
//
//   Format("{0} of {1:F2}", name, 1.5)    "{{" and "}}" are braces; "{0,5}" and "{0,-5}" pad
//   ToText(value)                         "True"/"False"; a fraction in its shortest form
//   ToText(value, "N0")                   F<n> fixed, N<n> with thousands commas, D<n> and X<n> zero-padded,
//                                         P<n> percent, or a pattern of 0 # , . such as "00", "0.##" and "#,##0"
//
// Halves round away from zero, judged on the number's shortest decimal form: 1.005f with "F2" is "1.01".
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A view of one argument. Enumerations print as their number.
class FormatArg {
public:
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) FormatArg(T value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, char> || std::is_floating_point_v<T>) {
            value_ = value;
        } else if constexpr (std::is_unsigned_v<T>) {
            value_ = static_cast<uint64_t>(value);
        } else {
            value_ = static_cast<int64_t>(value);
        }
    }
    FormatArg(const char* text) : value_(std::string_view(text ? text : "")) {}
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}

    std::string ToText(std::string_view form) const;

private:
    std::variant<bool, char, int64_t, uint64_t, float, double, std::string_view> value_;
};

inline std::string ToText(FormatArg value, std::string_view form = {}) { return value.ToText(form); }

// Throws on a malformed format or an index without an argument.
std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArg(args)...});
}

}  // namespace platform
