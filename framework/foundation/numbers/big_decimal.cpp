/*
 * Does decimal arithmetic on text by way of big integers. `Parse` splits an operand into sign,
 * whole digits and fraction, `Scaled` joins them into one integer with a chosen number of
 * decimals, and `ResultText` puts the dot back after the calculation. For example, 1.5 + 0.25
 * becomes 150 + 25 = 175 with two decimals, or "1.75".
 */
#include "framework/foundation/numbers/big_decimal.h"

#include <algorithm>

#include "framework/foundation/text/number_parser.h"
#include "platform/base/prelude.h"

namespace banyox {
namespace {

constexpr char zeroStr = '0';
constexpr char dotStr = '.';
constexpr char loseStr = '-';
// Any number of 18 digits fits in a signed 64-bit integer.
constexpr std::size_t kMaxMachineDigits = 18;

// Never negative. It affects division, comparison and the text given for zero; sums and products
// of valid operands stay exact whatever it is.
int sharedScale = 100;

struct Operand {
    bool negative = false;
    std::string whole;     // without leading zeros, but never empty
    std::string fraction;  // without trailing zeros

    // Comparing with "0" is enough because `Parse` has already stripped the surplus zeros.
    bool IsZero() const { return whole == "0" && fraction.empty(); }

    // The value times 10^decimals; further decimals are dropped.
    BigInteger Scaled(std::size_t decimals) const {
        std::string digits = whole + fraction;
        // Cuts or pads at the end: 12.345 has the digits "12345", which become "1234" for two
        // decimals and "1234500" for five.
        digits.resize(whole.size() + decimals, zeroStr);
        return negative ? -BigInteger(digits) : BigInteger(digits);
    }
};

bool AllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// Gives nothing for text that is not a number. Missing digits count as zero, so ".5", "5." and "."
// are accepted, but a sign alone is not.
std::optional<Operand> Parse(std::string_view text) {
    const bool minus = text.starts_with(loseStr);
    if (minus || text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.empty()) return std::nullopt;
    }
    // Splits at the first dot. A second one ends up in the fraction and fails the digit test, so
    // "1.2.3" is refused.
    const std::size_t dot = text.find(dotStr);
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    if (!AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

    while (whole.starts_with(zeroStr)) whole.remove_prefix(1);
    while (fraction.ends_with(zeroStr)) fraction.remove_suffix(1);
    Operand operand{false, std::string(whole.empty() ? "0" : whole), std::string(fraction)};
    // Zero never carries a sign; otherwise `CompareTo`, which looks at signs first, would put -0
    // below 0.
    operand.negative = minus && !operand.IsZero();
    return operand;
}

// Resolves `kSharedScale` first and then raises a negative scale to 0.
std::size_t EffectiveScale(int scale) {
    return static_cast<std::size_t>(std::max(scale == BigDecimal::kSharedScale ? sharedScale : scale, 0));
}

std::string ZeroText(int scale) {
    const std::size_t decimals = EffectiveScale(scale);
    return decimals == 0 ? "0" : "0." + std::string(decimals + 1, zeroStr);
}

// The text of scaled / 10^decimals.
std::string ResultText(const BigInteger& scaled, std::size_t decimals) {
    std::string text = BigInteger::Abs(scaled).ToString();
    // Makes sure a digit stands before the dot: 5 with three decimals becomes "0005" and then
    // "0.005". With no decimals the dot lands at the end and the trimming removes it.
    if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), zeroStr);
    text.insert(text.size() - decimals, 1, dotStr);
    if (scaled.IsNegative()) text.insert(0, 1, loseStr);
    return BigDecimal::trimTrailingZeros(text);
}

std::string Sum(std::string_view left, std::string_view right, int rightSign, int scale) {
    const auto a = Parse(left);
    const auto b = Parse(right);
    if (!a || !b) return ZeroText(scale);
    // The longer fraction sets the scale, so neither operand loses a digit. `scale` matters only
    // for the text returned on an invalid operand.
    const std::size_t decimals = std::max(a->fraction.size(), b->fraction.size());
    return ResultText(a->Scaled(decimals) + b->Scaled(decimals) * rightSign, decimals);
}

std::string RoundMagnitude(Operand number, std::size_t decimals) {
    std::string& fraction = number.fraction;
    // Decided by the first dropped digit, which must be read before the resize cuts it off. The
    // sign is left to the caller, so halves move away from zero.
    const bool roundsUp = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, zeroStr);
    if (roundsUp) {
        // A carry ends the number at the digit that takes it: 0.1996 gives 0.2, not 0.200.
        while (fraction.ends_with('9')) fraction.pop_back();
        // All the kept digits were nines, so the carry goes into the whole part: 9.996 to two
        // decimals gives 10.
        if (fraction.empty()) return BigInteger::Increment(number.whole).ToString();
        ++fraction.back();
    }
    // Without a carry the fraction keeps its full length: 1.5 to two decimals gives "1.50".
    return number.whole + dotStr + fraction;
}

template <typename T>
T ParseOrThrow(const std::string& text) {
    if (const auto number = TryParseNumber<T>(text)) return *number;
    throw Error(Format("\"{0}\" is not a number of the type asked for", text));
}

}  // namespace

BigDecimal::BigDecimal(float number) : value(Format("{0}", number)) {}
BigDecimal::BigDecimal(double number) : value(Format("{0}", number)) {}

std::string BigDecimal::Add(std::string_view left, std::string_view right, int scale) {
    return Sum(left, right, 1, scale);
}

std::string BigDecimal::Subtract(std::string_view left, std::string_view right, int scale) {
    return Sum(left, right, -1, scale);
}

std::string BigDecimal::Multiply(std::string_view left, std::string_view right, int scale) {
    const auto a = Parse(left);
    const auto b = Parse(right);
    if (!a || !b) return ZeroText(scale);
    // The decimals of the factors add up: 1.5 * 0.25 is 15 * 25 = 375 with three decimals, or
    // "0.375".
    return ResultText(a->Scaled(a->fraction.size()) * b->Scaled(b->fraction.size()),
                      a->fraction.size() + b->fraction.size());
}

std::string BigDecimal::Divide(std::string_view left, std::string_view right, int scale) {
    // Tested before the divisor, so an empty dividend gives zero even when the divisor is empty
    // too.
    if (left.empty()) return ZeroText(scale);
    if (right.empty()) throw Error("Divide By ZERO");
    const auto a = Parse(left);
    const auto b = Parse(right);
    if (!a || !b) return "0";
    if (b->IsZero()) throw Error("Division By ZERO");
    const std::size_t decimals = EffectiveScale(scale);
    // The extra decimals on the dividend cancel those of the divisor: 1 / 0.3 at scale 2 is 1000 /
    // 3 = 333, or "3.33".
    return ResultText(a->Scaled(decimals + b->fraction.size()) / b->Scaled(b->fraction.size()), decimals);
}

std::string BigDecimal::Modulus(std::string_view left, std::string_view right, int scale) {
    if (left.empty()) return ZeroText(scale);
    if (right.empty()) throw Error("Divide By ZERO");
    const auto a = Parse(left);
    const auto b = Parse(right);
    // Only whole parts count, so a divisor of 0.5 is treated as zero here and gives "0" instead of
    // throwing.
    if (!a || !b || b->whole == "0" || b->whole.size() > kMaxMachineDigits) return "0";
    const std::string rest = (BigInteger(a->whole) % BigInteger(b->whole)).ToString();
    // The remainder is taken without signs, so -7 % 3 gives "-1" and the divisor's sign has no
    // effect.
    return a->negative ? loseStr + rest : rest;
}

std::string BigDecimal::Pow(std::string_view left, std::string_view right, int /*scale*/) {
    if (left.empty()) return "0";
    if (right.empty()) return "1";
    const auto base = Parse(left);
    const auto power = Parse(right);
    if (!base || !power || power->whole.size() > kMaxMachineDigits) return "0";
    // Drops the exponent's fraction: 2.9 counts as 2.
    const BigInteger exponent = power->Scaled(0);
    if (exponent.IsNegative()) return "0";
    const std::size_t decimals = base->fraction.size();
    // Each factor brings its own decimals: 1.5 to the power 2 is 15 * 15 = 225 with 1 * 2
    // decimals, or "2.25".
    return ResultText(base->Scaled(decimals).Pow(exponent), BigInteger::ToUInt64(exponent * decimals));
}

int BigDecimal::CompareTo(std::string_view left, std::string_view right, int scale) {
    const auto a = Parse(left);
    const auto b = Parse(right);
    if (!a || !b) return 0;
    // Different signs decide at any scale: -0.001 is below 0 even when two decimals are compared.
    if (a->negative != b->negative) return a->negative ? -1 : 1;
    // Uses no more decimals than the operands have, which avoids padding up to a large scale.
    // Digits past the scale are dropped, so 1.234 and 1.239 are equal at scale 2.
    const std::size_t decimals = std::min(EffectiveScale(scale), std::max(a->fraction.size(), b->fraction.size()));
    return BigInteger::Compare(a->Scaled(decimals), b->Scaled(decimals));
}

// Supplies the zero that ".5" and "-.5" leave out, keeping the sign. Text without a dot is
// returned whole.
std::string BigDecimal::getLeftOfDot(std::string_view text) {
    if (text.starts_with(dotStr)) return "0";
    if (text.starts_with("-.")) return "-0";
    return std::string(text.substr(0, text.find(dotStr)));
}

std::string BigDecimal::trimTrailingZeros(std::string_view input) {
    // Without a dot the zeros carry value: 100 must not become 1.
    if (input.find(dotStr) == std::string_view::npos) return std::string(input);
    while (input.ends_with(zeroStr)) input.remove_suffix(1);
    if (input.ends_with(dotStr)) input.remove_suffix(1);
    return std::string(input);
}

void BigDecimal::setscale(int scale) { sharedScale = std::max(scale, 0); }
int BigDecimal::getscale() { return sharedScale; }

void BigDecimal::round(int scale) {
    // `kSharedScale` is negative as well, so passing it here leaves the number unchanged.
    if (scale <= 0) return;
    const auto number = Parse(ToString());
    value = number ? (number->negative ? "-" : "") + RoundMagnitude(*number, EffectiveScale(scale)) : ZeroText(scale);
}

const std::string& BigDecimal::ToString() const {
    // The operators and conversions read the text through here, so an object without a value
    // throws in them; `Equals` compares without throwing.
    if (!value) throw Error("The BigDecimal has no value");
    return *value;
}

std::string BigDecimal::getDecPart() const {
    const std::string& text = ToString();
    const std::size_t dot = text.find(dotStr);
    // Both "5" and "5." have the decimal part "0".
    return dot == std::string::npos || dot + 1 == text.size() ? "0" : text.substr(dot + 1);
}

// The conversions parse the text as it stands, with no rounding or cutting beforehand.
std::int32_t BigDecimal::toInt() const { return ParseOrThrow<std::int32_t>(ToString()); }
std::uint32_t BigDecimal::toUInt() const { return ParseOrThrow<std::uint32_t>(ToString()); }
std::int64_t BigDecimal::toLong() const { return ParseOrThrow<std::int64_t>(ToString()); }
std::uint64_t BigDecimal::toULong() const { return ParseOrThrow<std::uint64_t>(ToString()); }
double BigDecimal::toDouble() const { return ParseOrThrow<double>(ToString()); }
float BigDecimal::toFloat() const { return ParseOrThrow<float>(ToString()); }

}  // namespace banyox
