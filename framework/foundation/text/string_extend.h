// Typed reading of configuration texts. A text that does not parse gives 0 or false; nothing throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "framework/foundation/text/number_parser.h"
#include "framework/foundation/text/split_util.h"

namespace banyox::StringExtend {

// ToBool accepts exactly these two spellings, so "True", "1" and " true" are false; unlike the
// number readers, it does not trim.
inline constexpr std::string_view BoolTrueStr1 = "true";
inline constexpr std::string_view BoolTrueStr2 = "TRUE";

// A result of 0 may mean "0" or a text that failed to parse; call TryParseNumber where the
// difference matters. "1,234.5" gives 1234.5.
inline float ToFloat(std::string_view text) { return TryParseNumber<float>(text).value_or(0.0f); }
inline double ToDouble(std::string_view text) { return TryParseNumber<double>(text).value_or(0.0); }
// A value out of range becomes 0 rather than being clamped or wrapped: "255" gives 255, "256"
// gives 0.
inline std::uint8_t ToByte(std::string_view text) { return TryParseNumber<std::uint8_t>(text).value_or(0); }
inline std::int8_t ToSByte(std::string_view text) { return TryParseNumber<std::int8_t>(text).value_or(0); }
inline std::int16_t ToShort(std::string_view text) { return TryParseNumber<std::int16_t>(text).value_or(0); }
// A text with a minus sign gives 0, since from_chars refuses one for unsigned types.
inline std::uint16_t ToUShort(std::string_view text) { return TryParseNumber<std::uint16_t>(text).value_or(0); }
// Integers take neither a point nor group commas, so "3.7" and "1,000" both give 0.
inline std::int32_t ToInt(std::string_view text) { return TryParseNumber<std::int32_t>(text).value_or(0); }
inline std::uint32_t ToUInt(std::string_view text) { return TryParseNumber<std::uint32_t>(text).value_or(0); }
inline std::int64_t ToLong(std::string_view text) { return TryParseNumber<std::int64_t>(text).value_or(0); }
inline std::uint64_t ToULong(std::string_view text) { return TryParseNumber<std::uint64_t>(text).value_or(0); }
inline bool ToBool(std::string_view text) { return text == BoolTrueStr1 || text == BoolTrueStr2; }

inline SplitUtil::Texts ToSplitOneArray(std::string_view text) { return SplitUtil::SplitOneArray(text); }
inline std::vector<SplitUtil::Texts> ToSplitTwoArray(std::string_view text) { return SplitUtil::SplitTwoArray(text); }
// No fallback value here: a group without a value or a repeated key throws.
inline SplitUtil::Dictionary ToDictionary(std::string_view text) { return SplitUtil::SplitDictionary(text); }

using TypedValue = std::variant<std::monostate, float, double, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t,
                                std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, bool, std::string>;

// `type` is "float", "double", "byte", "sbyte", "short", "ushort", "int", "uint", "long", "ulong",
// "bool" or "string". Any other name gives no value.
TypedValue ToValueByType(std::string_view text, std::string_view type);

}  // namespace banyox::StringExtend
