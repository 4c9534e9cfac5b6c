/*
 * Builds text from a format and its arguments. FormatList copies plain characters and hands what
 * stands between braces to FieldText, which picks the argument, has FormatArg::ToText write it and
 * pads the result. Numbers are first written as plain decimal digits; ParseForm reads the form
 * into a NumberForm, and ApplyForm then rounds, pads and groups those digits as text, without
 * calculating with the number itself.
 */
#include "platform/base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/base/error.h"

namespace platform {
namespace {

// The whole text must be the number: an empty text, a leading plus or space, a trailing character
// or a value beyond int gives nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The digits of a number without an exponent; for a fraction, the fewest that read back as the same number.
template <class Number>
std::string PlainDigits(Number value) {
    // Fixed notation gets long: the largest double has 309 digits, and 5e-324 takes 326
    // characters.
    char buffer[400];
    if constexpr (std::is_floating_point_v<Number>) {
        return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
    } else {
        return {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
    }
}

struct NumberForm {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
};

NumberForm ParsePattern(std::string_view pattern) {
    if (pattern.find_first_not_of("0#,.") != std::string_view::npos) {
        throw Error("Unknown number form: " + std::string(pattern));
    }
    // Without a point the decimals are empty. "#,##0.0#" gives at least 1 whole digit, 1 to 2
    // decimals and grouping.
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    return {.minWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
            .maxDecimals = decimals.size(),
            .isGrouped = whole.find(',') != std::string_view::npos};
}

NumberForm ParseForm(std::string_view form) {
    // The form must not be empty, which NumberText sees to. A missing or unreadable precision
    // counts as 2 decimals, or as 1 digit for D.
    const std::optional<int> precision = ParseInt(form.substr(1));
    const size_t decimals = std::max(precision.value_or(2), 0);
    switch (form.front()) {
        case 'F':
        case 'f': return {.minDecimals = decimals, .maxDecimals = decimals};
        case 'N':
        case 'n': return {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true};
        case 'P':
        case 'p': return {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true, .isPercent = true};
        case 'D':
        case 'd': return {.minWhole = static_cast<size_t>(std::max(precision.value_or(1), 1))};
        default: return ParsePattern(form);
    }
}

// Carries from the right: "129" becomes "130". Nines throughout make the row one digit longer,
// "99" to "100".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

std::string ApplyForm(std::string digits, const NumberForm& form) {
    const bool isNegative = digits.starts_with('-');
    if (isNegative) digits.erase(0, 1);
    const size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);

    // A percentage moves the point two places instead of multiplying: 0.125 with "P1" is "0125"
    // with the point at 1, keeps 4 digits and ends as "12.5 %".
    const size_t kept = point + (form.isPercent ? 2 : 0) + form.maxDecimals;
    // The sign is already gone and the first dropped digit alone decides: 1.005 with "F2" keeps
    // "100", drops a 5 and becomes "101".
    const bool roundsUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp) Increment(digits);
    // Tested after rounding, so that -0.001 with "F2" gives "0.00" without a sign.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;

    // Split from the end, since a carry may have added a digit in front: 9.99 with "F1" becomes
    // "100", which is "10" and "0".
    std::string whole = digits.substr(0, digits.size() - form.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > form.minDecimals && decimals.back() == '0') decimals.pop_back();
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < form.minWhole) whole.insert(0, form.minWhole - whole.size(), '0');
    // Goes from right to left, so that the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (size_t end = whole.size(); form.isGrouped && end > 3; end -= 3) whole.insert(end - 3, ",");

    return (isNegative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals +
           (form.isPercent ? " %" : "");
}

template <class Number>
std::string NumberText(Number value, std::string_view form) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        if (value == 0) value = 0;  // Never "-0".
    } else if (form.starts_with('X') || form.starts_with('x')) {
        const int width = ParseInt(form.substr(1)).value_or(1);
        return form.front() == 'X' ? fmt::format("{:0{}X}", value, width) : fmt::format("{:0{}x}", value, width);
    }
    return form.empty() ? PlainDigits(value) : ApplyForm(PlainDigits(value), ParseForm(form));
}

// `field` is what stands between the braces: index[,width][:form].
std::string FieldText(std::string_view field, std::initializer_list<FormatArg> args) {
    const size_t colon = std::min(field.find(':'), field.size());
    // Limited by the colon, so that a comma inside the form, as in "0:#,##0", does not start a
    // width.
    const size_t comma = std::min(field.find(','), colon);
    const std::optional<int> index = ParseInt(field.substr(0, comma));
    const std::optional<int> width = comma < colon ? ParseInt(field.substr(comma + 1, colon - comma - 1)) : 0;
    // A negative index becomes a huge size_t and is refused as past the end.
    if (!index || !width || static_cast<size_t>(*index) >= args.size()) {
        throw Error("No argument fits the format field {" + std::string(field) + "}");
    }
    std::string text = args.begin()[*index].ToText(field.substr(std::min(colon + 1, field.size())));
    const size_t size = std::abs(*width);
    if (text.size() < size) text.insert(*width > 0 ? 0 : text.size(), size - text.size(), ' ');
    return text;
}

}  // namespace

std::string FormatArg::ToText(std::string_view form) const {
    return std::visit(
        [form]<class T>(T value) -> std::string {
            if constexpr (std::same_as<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::same_as<T, char>) {
                return std::string(1, value);
            } else if constexpr (std::same_as<T, std::string_view>) {
                return std::string(value);
            } else {
                // A float arrives here as a float, so its digits are the shortest for that type
                // and not those of the widened double.
                return NumberText(value, form);
            }
        },
        value_);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string result;
    for (size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            result += character;
        } else if (i + 1 < format.size() && format[i + 1] == character) {
            result += format[i++];
        } else {
            // A lone closing brace finds itself here, so close == i refuses it just as npos
            // refuses an opening brace that is never closed.
            const size_t close = format.find('}', i);
            if (close == i || close == std::string_view::npos) {
                throw Error("Unbalanced brace in the format \"" + std::string(format) + "\"");
            }
            result += FieldText(format.substr(i + 1, close - i - 1), args);
            i = close;
        }
    }
    return result;
}

}  // namespace platform
