// Short display texts for large amounts: scaled by powers of 1000, with a unit suffix
// (K, M, B, T, then aa, ab, ...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace banyox {

namespace UnitConvertUtil {

// The suffix of the factor 1000^index. Past the end of the table, its last entry.
std::string_view UnitSuffixs(int index);

// Up to 1000 the whole number; above it, 1500 with two decimals is "1.50K".
std::string ConvertFloatUnitStr(double value, int decimalNum);
// The same, cut to a whole number: 1500 is "1K".
std::string ConvertIntUnitStr(double value);
std::string ConvertIntUnit(double value);
// How often the value can be divided by 10 while it is above 1: 1000 counts 3, 1001 counts 4.
int GetDigitNumber(double value);

// Grouped, and above a million rounded up to 4 to 6 digits: 1234567 is "1,235K".
std::string ConvertUnit(std::int64_t value);
// As ConvertUnit from 1000 on; two decimals below.
std::string ConvertFloatUnit(double value);

}  // namespace UnitConvertUtil

// For amounts too large for a number type. The digits are not checked, and decimals are dropped.
namespace UnitStringConvertUtil {

// Cut, not rounded: "1234567" is "1,234K".
std::string ConvertUnit(std::string_view value);
std::string ConvertIntUnit(std::string_view value);
// Amounts below 1000 get ".00".
std::string ConvertFloatUnit(std::string_view value);

}  // namespace UnitStringConvertUtil

namespace HotFix_Project::NumberUtils {

// As UnitConvertUtil::ConvertUnit, but exactly one million already is "1,000K".
std::string ConvertUnit(int value);
// As ConvertUnit from 100000 on; two decimals below.
std::string ConvertFloat(double value);
// "1.5K" or "1.5M"; rounded up to a whole number below 1000.
std::string GetBallDisplayNumber(float hp);
// The count of decimal digits; 0 unless the value is positive.
int GetNumCount(int value);

}  // namespace HotFix_Project::NumberUtils

}  // namespace banyox
