// The one locale-free reading of numbers from text.
#pragma once

#include <optional>
#include <string_view>

namespace banyox {

// Accepts white space around the number and a leading sign; float and double also take a point, an
// exponent and "," between groups. Anything else, or a value that does not fit, gives none.
// T is float, double or a fixed-width integer.
template <typename T>
std::optional<T> TryParseNumber(std::string_view text);

}  // namespace banyox
