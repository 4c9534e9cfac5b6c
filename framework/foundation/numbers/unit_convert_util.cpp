#include "framework/foundation/numbers/unit_convert_util.h"

#include <algorithm>
#include <cmath>

#include "platform/base/prelude.h"

namespace banyox {
namespace {

// The blank in "aj " and the missing "cz" are what players have always seen.
constexpr std::string_view kSuffixes[] = {
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj ", "ak", "al", "am",
    "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az", "ba", "bb",  "bc", "bd", "be",
    "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp", "bq", "br", "bs", "bt",  "bu", "bv", "bw",
    "bx", "by", "bz", "ca", "cb", "cc", "cd", "ce", "cf", "cg", "ch", "ci", "cj", "ck", "cl",  "cm", "cn", "co",
    "cp", "cq", "cr", "cs", "ct", "cu", "cv", "cw", "cx", "cy", "da", "db", "dc", "dd", "de",  "df", "dg", "dh",
    "di", "dj", "dk", "dl", "dm", "dn", "do", "dp", "dq", "dr", "ds", "dt", "du", "dv", "dw",  "dx", "dy"};
constexpr int kLastUnit = std::ssize(kSuffixes) - 1;
constexpr int kGroupDigits = 3;
constexpr int kThousand = 1000;
constexpr int kDigitsShownInFull = 6;

std::string Grouped(std::string_view digits) {
    std::string text(digits);
    for (auto at = std::ssize(text) - kGroupDigits; at > 0; at -= kGroupDigits) {
        text.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return text;
}

std::string WholeText(double value) { return Format("{0:F0}", std::trunc(value)); }

struct Scaled {
    double value;
    int unit;
};

// Scales to at most 1000.
Scaled ScaleDown(double value) {
    const int unit = std::clamp((UnitConvertUtil::GetDigitNumber(value) - 1) / kGroupDigits, 0, kLastUnit);
    for (int step = 0; step < unit; ++step) value /= kThousand;
    return {value, unit};
}

// The unit that leaves four to six digits to show.
int GroupedUnit(int digitCount) {
    return digitCount <= kDigitsShownInFull ? 0 : std::min((digitCount - 1) / kGroupDigits - 1, kLastUnit);
}

std::string GroupedRoundedUp(std::int64_t value, int digitCount) {
    const int unit = GroupedUnit(digitCount);
    const float shown = std::ceil(static_cast<float>(value) / static_cast<float>(std::pow(kThousand, unit)));
    return Grouped(WholeText(shown)).append(kSuffixes[unit]);
}

template <typename T>
T Truncated(double value) {
    constexpr T kMax = std::numeric_limits<T>::max();
    return value >= static_cast<double>(kMax) ? kMax : static_cast<T>(value);
}

std::string_view IntegerPart(std::string_view value) { return value.substr(0, value.find('.')); }

}  // namespace

namespace UnitConvertUtil {

std::string_view UnitSuffixs(int index) { return kSuffixes[std::clamp(index, 0, kLastUnit)]; }

int GetDigitNumber(double value) {
    if (!std::isfinite(value)) return 0;
    int count = 0;
    for (; value > 1; value /= 10) ++count;
    return count;
}

std::string ConvertFloatUnitStr(double value, int decimalNum) {
    const auto [scaled, unit] = ScaleDown(value);
    const int decimals = unit == 0 ? 0 : std::max(decimalNum, 0);
    return ToText(scaled, Format("F{0}", decimals)).append(kSuffixes[unit]);
}

std::string ConvertIntUnitStr(double value) {
    const auto [scaled, unit] = ScaleDown(value);
    return WholeText(scaled).append(kSuffixes[unit]);
}

std::string ConvertIntUnit(double value) { return ConvertIntUnitStr(value); }

std::string ConvertUnit(std::int64_t value) {
    return GroupedRoundedUp(value, GetDigitNumber(static_cast<double>(value)));
}

std::string ConvertFloatUnit(double value) {
    return value >= kThousand ? ConvertUnit(Truncated<std::int64_t>(value)) : Format("{0:F2}", value);
}

}  // namespace UnitConvertUtil

namespace UnitStringConvertUtil {

std::string ConvertUnit(std::string_view value) {
    std::string_view digits = IntegerPart(value);
    const int unit = GroupedUnit(static_cast<int>(digits.size()));
    digits.remove_suffix(static_cast<std::size_t>(unit * kGroupDigits));
    return Grouped(digits).append(kSuffixes[unit]);
}

std::string ConvertIntUnit(std::string_view value) { return ConvertUnit(value); }

std::string ConvertFloatUnit(std::string_view value) {
    const std::string_view digits = IntegerPart(value);
    return digits.size() <= kGroupDigits ? std::string(digits) + ".00" : ConvertUnit(digits);
}

}  // namespace UnitStringConvertUtil

namespace HotFix_Project::NumberUtils {

std::string ConvertUnit(int value) { return GroupedRoundedUp(value, GetNumCount(value)); }

std::string ConvertFloat(double value) {
    constexpr double kGroupedFrom = 100000;
    return value >= kGroupedFrom ? ConvertUnit(Truncated<int>(value)) : Format("{0:F2}", value);
}

std::string GetBallDisplayNumber(float hp) {
    constexpr float kMillion = 1e6f;
    if (hp >= kMillion) return Format("{0:F1}M", hp / kMillion);
    if (hp >= kThousand) return Format("{0:F1}K", hp / kThousand);
    return WholeText(std::ceil(hp));
}

int GetNumCount(int value) {
    int count = 0;
    for (; value > 0; value /= 10) ++count;
    return count;
}

}  // namespace HotFix_Project::NumberUtils

}  // namespace banyox
