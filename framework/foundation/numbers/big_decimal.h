// An exact decimal number of any size and precision, held as its text.
//
// An operand is an optional sign, digits, and optionally "." and more digits; the empty text is 0.
// Any other text never throws: each operation says what it gives instead. Results have no leading
// or trailing zeros.
#pragma once

#include <compare>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "framework/foundation/numbers/big_integer.h"

namespace banyox {

class BigDecimal {
public:
    static constexpr std::string_view ONE = "1";
    static constexpr std::string_view ZERO = "0";
    static constexpr std::string_view TEN = "10";
    // As a scale argument: use the shared scale (see setscale).
    static constexpr int kSharedScale = std::numeric_limits<int>::min();

    // Has no text; using it in arithmetic throws.
    BigDecimal() = default;
    BigDecimal(std::string text) : value(std::move(text)) {}
    BigDecimal(const char* text) : value(text) {}
    BigDecimal(char character) : value(std::string(1, character)) {}
    template <std::integral T>
    BigDecimal(T number) : value(std::to_string(number)) {}
    // A number so large or small that it is written with an exponent is an invalid operand.
    BigDecimal(float number);
    BigDecimal(double number);
    BigDecimal(const BigInteger& number) : value(number.ToString()) {}

    // Exact. An invalid operand gives "0." and scale + 1 zeros ("0" for scale 0).
    static std::string Add(std::string_view left, std::string_view right, int scale = kSharedScale);
    static std::string Subtract(std::string_view left, std::string_view right, int scale = kSharedScale);
    static std::string Multiply(std::string_view left, std::string_view right, int scale = kSharedScale);
    // Truncated after `scale` decimals. Throws on an empty or zero divisor; an invalid operand gives "0".
    static std::string Divide(std::string_view left, std::string_view right, int scale = kSharedScale);
    // Of the integer parts, with the dividend's sign. "0" unless the divisor has 1 to 18 digits.
    static std::string Modulus(std::string_view left, std::string_view right, int scale = kSharedScale);
    // To the integer part of `right`; "0" for a negative exponent or an invalid operand.
    static std::string Pow(std::string_view left, std::string_view right, int scale = kSharedScale);
    // -1, 0 or 1, looking at `scale` decimals. An invalid operand compares as equal.
    static int CompareTo(std::string_view left, std::string_view right, int scale = kSharedScale);

    static std::string getLeftOfDot(std::string_view text);
    static std::string trimTrailingZeros(std::string_view input);

    // The scale of every operator of every object; 100 at first.
    static void setscale(int scale);
    static int getscale();

    // To `scale` decimals, halves away from zero. Does nothing unless scale > 0.
    void round(int scale);

    const std::string& ToString() const;
    explicit operator std::string() const { return ToString(); }
    std::string getIntPart() const { return getLeftOfDot(ToString()); }
    std::string getDecPart() const;
    static BigDecimal getIntPart(const BigDecimal& left) { return left.getIntPart(); }
    static BigDecimal getDecPart(const BigDecimal& right) { return right.getDecPart(); }

    // These throw when the text is not a number of that type.
    std::int32_t toInt() const;
    std::uint32_t toUInt() const;
    std::int64_t toLong() const;
    std::uint64_t toULong() const;
    double toDouble() const;
    float toFloat() const;

    // Equality of the texts: 1.0 and 1 differ here, though they are ==.
    bool Equals(const BigDecimal& other) const { return value == other.value; }
    static bool Equals(const BigDecimal& left, const BigDecimal& right) { return left.Equals(right); }
    // Constant, because which numbers are == depends on the shared scale.
    std::size_t GetHashCode() const { return 0; }

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) { return Add(a.ToString(), b.ToString()); }
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) {
        return Subtract(a.ToString(), b.ToString());
    }
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) {
        return Multiply(a.ToString(), b.ToString());
    }
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) { return Divide(a.ToString(), b.ToString()); }
    friend BigDecimal operator%(const BigDecimal& a, const BigDecimal& b) {
        return Modulus(a.ToString(), b.ToString());
    }
    // The power, not a bitwise operation.
    friend BigDecimal operator^(const BigDecimal& a, const BigDecimal& b) { return Pow(a.ToString(), b.ToString()); }
    friend bool operator==(const BigDecimal& a, const BigDecimal& b) {
        return CompareTo(a.ToString(), b.ToString()) == 0;
    }
    friend std::weak_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) {
        return CompareTo(a.ToString(), b.ToString()) <=> 0;
    }

    std::optional<std::string> value;
};

}  // namespace banyox
