/*
 * Reads a number by stripping space and sign, dropping group commas from floating-point text, and
 * handing the rest to from_chars, which must use up all of it.
 */
#include "framework/foundation/text/number_parser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/base/text.h"

namespace banyox {

template <typename T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = platform::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Rules out a second sign, "inf" and "nan", all of which from_chars would take.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    std::string plain(text);
    if constexpr (std::is_floating_point_v<T>) {
        // Only commas before the point or exponent go: "1,234.5" reads as 1234.5, while "1.2,3"
        // keeps its comma and gives none.
        const auto wholeEnd = std::ranges::find_first_of(plain, std::string_view(".eE"));
        plain.erase(std::remove(plain.begin(), wholeEnd, ','), wholeEnd);
    }
    // The minus goes back before parsing so that the range is checked with it: "-128" fits
    // std::int8_t though 128 does not, and unsigned types refuse it.
    if (negative) plain.insert(0, 1, '-');

    T number{};
    const char* end = plain.data() + plain.size();
    const auto result = std::from_chars(plain.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

// The template's body is visible only here, so a type without a line below does not link.
template std::optional<float> TryParseNumber(std::string_view);
template std::optional<double> TryParseNumber(std::string_view);
template std::optional<std::int8_t> TryParseNumber(std::string_view);
template std::optional<std::uint8_t> TryParseNumber(std::string_view);
template std::optional<std::int16_t> TryParseNumber(std::string_view);
template std::optional<std::uint16_t> TryParseNumber(std::string_view);
template std::optional<std::int32_t> TryParseNumber(std::string_view);
template std::optional<std::uint32_t> TryParseNumber(std::string_view);
template std::optional<std::int64_t> TryParseNumber(std::string_view);
template std::optional<std::uint64_t> TryParseNumber(std::string_view);

}  // namespace banyox
