// A signed integer of any size. The player's coin amounts are kept in it, as decimal text.
#pragma once

#include <compare>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/foundation/numbers/digits_array.h"

namespace banyox {

// Behaves as a plain value: the operations return new objects and leave their operands alone,
// apart from the prefix ++ and --, which assign to their own object. The integer and text
// constructors are implicit, so literals can stand beside a BigInteger in an expression.
class BigInteger {
public:
    // The literal 0 matches the integer template exactly, so it is not taken for a null const
    // char*.
    BigInteger() : BigInteger(0) {}
    // Widening keeps the low 64 bits, and the sign travels separately, so large unsigned values
    // are not mistaken for negative ones.
    template <std::integral T>
    BigInteger(T value) : BigInteger(FromBits(static_cast<std::uint64_t>(value), IsBelowZero(value))) {}

    // Digits of either case after an optional "-", with white space around them. Throws on any
    // other character and on an empty text.
    BigInteger(std::string_view digits, int radix = 10);
    // This constructor and the next allow a direct implicit conversion, which going through
    // std::string_view would not, as that takes two user-defined steps. Both read radix 10.
    BigInteger(const std::string& digits) : BigInteger(std::string_view(digits)) {}
    // The pointer must be non-null and the text must end in a zero character.
    BigInteger(const char* digits) : BigInteger(std::string_view(digits)) {}

    // An unsigned big-endian number.
    explicit BigInteger(std::span<const std::uint8_t> array);
    // Reads the first `length` bytes.
    BigInteger(std::span<const std::uint8_t> array, std::size_t length) : BigInteger(array, 0, length) {}
    // Throws when the offset or the length reaches past the end of the array.
    BigInteger(std::span<const std::uint8_t> array, std::size_t offset, std::size_t length);

    // The used word count need not be up to date; it is worked out again here.
    explicit BigInteger(DigitsArray digits);

    bool IsNegative() const { return digits_.IsNegative(); }
    // Works for negative values whose lowest word is 0, such as -2^32, because their sign word
    // makes the used count 2.
    bool IsZero() const { return digits_.IsZero(); }

    // Lower-case digits. Only radix 10 shows a sign; the others show the absolute value.
    std::string ToString(int radix = 10) const;
    // The two's complement words in upper case.
    std::string ToHexString() const;
    // Shows unused words too, so equal values can differ here: 5 made from an int gives "5 0 0 ",
    // and parsed from text "5 0 ".
    std::string GetDataAsString() const { return digits_.GetDataAsString(); }
    explicit operator std::string() const { return ToString(); }

    // These throw when the value does not fit.
    static std::int16_t ToInt16(const BigInteger& value);
    // The unsigned conversions throw on every negative value.
    static std::uint16_t ToUInt16(const BigInteger& value);
    static std::int32_t ToInt32(const BigInteger& value);
    static std::uint32_t ToUInt32(const BigInteger& value);
    static std::int64_t ToInt64(const BigInteger& value);
    static std::uint64_t ToUInt64(const BigInteger& value);

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    // Truncates toward zero. Throws on a zero divisor, as Modulus does.
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    // Has the sign of the dividend.
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Increment(const BigInteger& value) { return Add(value, 1); }
    static BigInteger Decrement(const BigInteger& value) { return Subtract(value, 1); }
    // Has no overflow case, as the result gains a word when it needs one.
    static BigInteger Abs(const BigInteger& value) { return value.IsNegative() ? value.Negate() : value; }
    static BigInteger Pow(BigInteger b, BigInteger power);
    BigInteger Pow(const BigInteger& power) const { return Pow(*this, power); }
    // Subtracts from zero, so zero stays zero and there is no separate negative zero.
    BigInteger Negate() const { return Subtract(0, *this); }

    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    // -1 reads as all ones in every word, so the xor flips each bit, the sign included: ~5 is -6.
    static BigInteger OnesComplement(const BigInteger& value) { return Xor(value, -1); }
    // The result grows to hold the shifted bits, so none are lost and the sign is kept.
    static BigInteger LeftShift(const BigInteger& leftSide, std::size_t shiftCount);
    // Rounds toward negative infinity.
    static BigInteger RightShift(const BigInteger& leftSide, std::size_t shiftCount);

    // -1, 0 or 1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    bool Equals(const BigInteger& value) const { return Compare(*this, value) == 0; }
    // Agrees with Equals: equal values give equal hashes, however they were made.
    std::size_t GetHashCode() const;

    // As friends, these operators convert either side, so an int may stand on the left as well as
    // on the right.
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Add(a, b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Subtract(a, b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Multiply(a, b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Divide(a, b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Modulus(a, b); }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return BitwiseAnd(a, b); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return BitwiseOr(a, b); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Xor(a, b); }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Equals(b); }
    // Supplies <, <=, > and >=. Equality needs the operator above, since a hand-written <=> does
    // not provide it.
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }
    // The count is unsigned, so a negative one would turn into a huge shift.
    BigInteger operator<<(std::size_t bits) const { return LeftShift(*this, bits); }
    BigInteger operator>>(std::size_t bits) const { return RightShift(*this, bits); }
    BigInteger operator-() const { return Negate(); }
    BigInteger operator~() const { return OnesComplement(*this); }
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger& operator--() { return *this = Decrement(*this); }

private:
    // The comparison with 0 is compiled only for signed types; for unsigned ones it could never be
    // true.
    template <std::integral T>
    static constexpr bool IsBelowZero(T value) {
        if constexpr (std::is_signed_v<T>) return value < 0;
        return false;
    }
    // `bits` is the low 64 bits in two's complement, and `negative` fills the word above them.
    static DigitsArray FromBits(std::uint64_t bits, bool negative);
    // Takes the lowest word first and accepts an empty span as zero.
    static BigInteger FromMagnitude(std::span<const DigitsArray::Word> words, bool negative);
    // The absolute value, lowest word first, with no zero word on top; empty for zero.
    std::vector<DigitsArray::Word> Magnitude() const;

    // Its used count is settled in every finished object, which IsZero, Compare and GetHashCode
    // depend on.
    DigitsArray digits_;
};

}  // namespace banyox
