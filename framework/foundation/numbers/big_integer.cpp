/*
 * Does the arithmetic, parsing and printing of signed integers of any size, using two forms of a
 * number. Add, subtract, the bitwise operations, shifts and comparison work straight on the two's
 * complement words of a DigitsArray. Multiply, divide, parsing and printing to a radix use
 * unsigned word vectors instead: Magnitude() strips the sign on the way in and FromMagnitude()
 * puts it back on the way out. Both ways end in the constructor that takes a DigitsArray, which
 * settles the used word count that reads, comparison and hashing rely on.
 */
#include "framework/foundation/numbers/big_integer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <functional>

#include "platform/base/prelude.h"
#include "platform/base/text.h"

namespace banyox {
namespace {

using Word = DigitsArray::Word;
// An unsigned number, lowest word first, with no zero word on top. Zero is empty.
using Words = std::vector<Word>;

constexpr int kWordBits = DigitsArray::DataSizeBits;
constexpr int kMinRadix = 2;
// A digit's value is its index here, and the length, 36, is also the largest radix accepted.
constexpr std::string_view kDigitCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

// Guards the loops that divide by the radix: dividing by 1 never shrinks a number, so ToString
// would not end, and 0 cannot divide at all.
void CheckRadix(int radix) {
    if (radix < kMinRadix || radix > std::ssize(kDigitCharacters)) {
        throw Error(Format("Argument out of range: radix ({0})", radix));
    }
}

// Restores the rule that the top word is not zero. DivideWords compares sizes and reads
// divisor.back() on the strength of it.
void TrimTop(Words& words) {
    while (!words.empty() && words.back() == 0) words.pop_back();
}

// Computes words * factor + addend in place. The 64-bit carry cannot overflow, since the largest
// word times the largest factor plus a one-word carry is below 2^64. For {0xFFFFFFFF} * 10 + 5 the
// low word becomes 0xFFFFFFFB and the carry 9 becomes a new top word. An empty number with addend
// 0 stays empty, so leading zeros add no words.
void MultiplyAndAdd(Words& words, Word factor, Word addend) {
    std::uint64_t carry = addend;
    for (Word& word : words) {
        carry += std::uint64_t{word} * factor;
        word = static_cast<Word>(carry);
        carry >>= kWordBits;
    }
    if (carry != 0) words.push_back(static_cast<Word>(carry));
}

// Leaves the quotient in `words` and returns the remainder.
Word DivideByWord(Words& words, Word divisor) {
    std::uint64_t rest = 0;
    // Long division from the top word down. The rest stays below the divisor, so each quotient
    // fits one word. For {5, 1} by 10 the top word gives 0 rest 1, then 2^32 + 5 gives 429496730
    // rest 1.
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        rest = (rest << kWordBits) | *word;
        *word = static_cast<Word>(rest / divisor);
        rest %= divisor;
    }
    TrimTop(words);
    return static_cast<Word>(rest);
}

// The next quotient word from the top three words of the window: exact, or one too large.
std::uint64_t EstimateQuotientWord(std::span<const Word> window, const Words& divisor) {
    // Needs a divisor of at least two words with its highest bit set, and a window one word longer
    // than the divisor.
    const std::size_t n = divisor.size();
    const std::uint64_t top = (std::uint64_t{window[n]} << kWordBits) | window[n - 1];
    std::uint64_t estimate = top / divisor[n - 1];
    std::uint64_t rest = top % divisor[n - 1];
    // Corrects the estimate with the second divisor word. Once the rest outgrows a word, the
    // product can no longer be the larger side, and shifting the rest would overflow. The estimate
    // is tested against AllBits first, because only then does its product with a word fit 64 bits.
    while (rest <= DigitsArray::AllBits &&
           (estimate > DigitsArray::AllBits || estimate * divisor[n - 2] > ((rest << kWordBits) | window[n - 2]))) {
        --estimate;
        rest += divisor[n - 1];
    }
    return estimate;
}

// window -= divisor * factor. True when that went below zero.
bool SubtractMultiple(std::span<Word> window, const Words& divisor, std::uint64_t factor) {
    // Holds the high half of the last product plus the borrow, both due from the next word. The
    // window's extra top word has no divisor word and only pays this debt.
    std::uint64_t owed = 0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        if (i < divisor.size()) owed += factor * divisor[i];
        const auto low = static_cast<Word>(owed);
        // The borrow has to be found before the subtraction below changes window[i].
        owed = (owed >> kWordBits) + (window[i] < low ? 1 : 0);
        window[i] -= low;
    }
    return owed != 0;
}

// Undoes one subtraction of the divisor after SubtractMultiple went below zero. The carry out of
// the top word is dropped on purpose: it cancels the borrow that was left over there.
void AddBack(std::span<Word> window, const Words& divisor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        carry += std::uint64_t{window[i]} + (i < divisor.size() ? divisor[i] : 0);
        window[i] = static_cast<Word>(carry);
        carry >>= kWordBits;
    }
}

// Either part may have zero words on top, which FromMagnitude accepts.
struct Division {
    Words quotient;
    Words remainder;
};

// Knuth's algorithm D.
Division DivideWords(Words dividend, Words divisor) {
    if (divisor.empty()) throw Error("Division by zero");
    // Fewer words mean a smaller number, so the quotient is zero. This also keeps the quotient
    // size below from wrapping.
    if (dividend.size() < divisor.size()) return {{}, std::move(dividend)};
    // EstimateQuotientWord reads the divisor's second word from the top, so a single word takes
    // the simple way.
    if (divisor.size() == 1) {
        const Word rest = DivideByWord(dividend, divisor[0]);
        return {std::move(dividend), {rest}};
    }

    // Scaling both operands by the same power of two leaves the quotient alone and sets the
    // divisor's highest bit, which keeps the estimate at most one too large. A top word of 3 has
    // 30 leading zeros, so the scale is 2^30 and the top word then starts with binary 11.
    const Word scale = Word{1} << std::countl_zero(divisor.back());
    Words quotient(dividend.size() - divisor.size() + 1);
    // Gives the first window its extra word and takes what scaling shifts out, so MultiplyAndAdd
    // never appends another.
    dividend.push_back(0);
    MultiplyAndAdd(dividend, scale, 0);
    MultiplyAndAdd(divisor, scale, 0);
    // Goes from the highest quotient word down; each step leaves its remainder in the dividend,
    // where it forms the top of the next window. Four words by two give windows starting at words
    // 2, 1 and 0.
    for (std::size_t at = quotient.size(); at-- > 0;) {
        const std::span<Word> window(dividend.data() + at, divisor.size() + 1);
        std::uint64_t estimate = EstimateQuotientWord(window, divisor);
        if (SubtractMultiple(window, divisor, estimate)) {
            --estimate;
            AddBack(window, divisor);
        }
        quotient[at] = static_cast<Word>(estimate);
    }
    // What is left in the dividend is the remainder times the scale. The division is exact, so its
    // own rest is ignored.
    DivideByWord(dividend, scale);
    return {std::move(quotient), std::move(dividend)};
}

// Runs `step` over both operands from the lowest word up, far enough to take in a carry and the sign.
template <typename Step>
BigInteger Combine(const DigitsArray& left, const DigitsArray& right, Step step) {
    // Reads past an operand's used words give its sign word, so operands of different lengths need
    // no padding. For 0xFFFFFFFF + 1 the result has three words, 0, 1 and 0, and two of them end
    // up used.
    DigitsArray result(std::max(left.DataUsed(), right.DataUsed()) + 1);
    for (std::size_t i = 0; i < result.Count(); ++i) result.Set(i, step(left[i], right[i]));
    return BigInteger(std::move(result));
}

// Goes through decimal text and lets from_chars do the range check for T. 70000 is out of range
// for 16 bits, and "-1" fails for an unsigned T because the minus sign is not accepted there; both
// end in the same error.
template <typename T>
T Narrow(const BigInteger& value) {
    const std::string text = value.ToString();
    T result{};
    if (std::from_chars(text.data(), text.data() + text.size(), result).ec != std::errc()) {
        throw Error(Format("Overflow: value ({0})", text));
    }
    return result;
}

// The offset is checked first so that the subtraction in the second check cannot wrap. Adding
// offset and length instead could overflow.
std::span<const std::uint8_t> Slice(std::span<const std::uint8_t> array, std::size_t offset, std::size_t length) {
    if (offset > array.size()) throw Error("Argument out of range: offset");
    if (length > array.size() - offset) throw Error("Argument out of range: length");
    return array.subspan(offset, length);
}

}  // namespace

// A filled DigitsArray still has a used count of 0, with every word reading as the sign, until
// ResetDataUsed runs.
BigInteger::BigInteger(DigitsArray digits) : digits_(std::move(digits)) { digits_.ResetDataUsed(); }

BigInteger::BigInteger(std::string_view digits, int radix) : digits_(0) {
    CheckRadix(radix);
    digits = platform::Trim(digits);
    if (digits.empty()) throw Error("Index out of range: digits is empty");
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);

    Words words;
    // Each digit multiplies the number so far by the radix and adds itself: "-ff" in radix 16 goes
    // 15, then 15 * 16 + 15 = 255, and is negated at the end.
    for (const char& character : digits) {
        Word digit = 0;
        // Parsing one character at a time into an unsigned word rejects a second minus sign, as
        // well as digits too large for the radix.
        if (std::from_chars(&character, &character + 1, digit, radix).ec != std::errc()) {
            throw Error(Format("Argument out of range: digits ({0})", digits));
        }
        MultiplyAndAdd(words, static_cast<Word>(radix), digit);
    }
    *this = FromMagnitude(words, negative);
}

// Each byte is a digit in base 256, highest first: {1, 2} gives 1 * 256 + 2 = 258. An empty array
// gives 0.
BigInteger::BigInteger(std::span<const std::uint8_t> array) : digits_(0) {
    constexpr Word kByteValues = 256;
    Words words;
    for (const std::uint8_t byte : array) MultiplyAndAdd(words, kByteValues, byte);
    *this = FromMagnitude(words, false);
}

BigInteger::BigInteger(std::span<const std::uint8_t> array, std::size_t offset, std::size_t length)
    : BigInteger(Slice(array, offset, length)) {}

// The third word holds the sign apart from the 64 bits, so an unsigned 2^63 stays positive while
// the lowest std::int64_t, with the same bits, is negative.
DigitsArray BigInteger::FromBits(std::uint64_t bits, bool negative) {
    DigitsArray digits(2);
    digits.Set(0, static_cast<Word>(bits));
    digits.Set(1, static_cast<Word>(bits >> kWordBits));
    digits.Set(2, negative ? DigitsArray::AllBits : 0);
    return digits;
}

// The spare word that DigitsArray adds stays 0, so a magnitude with its highest bit set still
// reads as positive. Negating zero gives zero, so callers may pass a negative sign with a zero
// result.
BigInteger BigInteger::FromMagnitude(std::span<const Word> words, bool negative) {
    DigitsArray digits(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) digits.Set(i, words[i]);
    const BigInteger value(std::move(digits));
    return negative ? value.Negate() : value;
}

// Recurses at most once, as the negation of a negative value is positive. Zero has one used word,
// which TrimTop removes to give the empty form.
Words BigInteger::Magnitude() const {
    if (IsNegative()) return Negate().Magnitude();
    Words words(digits_.DataUsed());
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = digits_[i];
    TrimTop(words);
    return words;
}

std::string BigInteger::ToString(int radix) const {
    CheckRadix(radix);
    // Zero has an empty magnitude, so the loop below would give no digits at all.
    if (IsZero()) return "0";
    std::string text;
    // Division yields the lowest digit first, hence the reverse at the end. 26 in radix 16 gives
    // "a", then "1", and reads "1a". The sign is appended last for the same reason.
    for (Words rest = Magnitude(); !rest.empty();) {
        text += kDigitCharacters[DivideByWord(rest, static_cast<Word>(radix))];
    }
    if (radix == 10 && IsNegative()) text += '-';
    std::ranges::reverse(text);
    return text;
}

// Only the top word goes without padding; lower ones need all eight digits to keep their place.
// 255 gives "FF", while -1 gives sixteen F's, for its one value word and its sign word.
std::string BigInteger::ToHexString() const {
    std::size_t index = digits_.DataUsed() - 1;
    std::string text = Format("{0:X}", digits_[index]);
    while (index-- > 0) text += Format("{0:X8}", digits_[index]);
    return text;
}

std::int16_t BigInteger::ToInt16(const BigInteger& value) { return Narrow<std::int16_t>(value); }
std::uint16_t BigInteger::ToUInt16(const BigInteger& value) { return Narrow<std::uint16_t>(value); }
std::int32_t BigInteger::ToInt32(const BigInteger& value) { return Narrow<std::int32_t>(value); }
std::uint32_t BigInteger::ToUInt32(const BigInteger& value) { return Narrow<std::uint32_t>(value); }
std::int64_t BigInteger::ToInt64(const BigInteger& value) { return Narrow<std::int64_t>(value); }
std::uint64_t BigInteger::ToUInt64(const BigInteger& value) { return Narrow<std::uint64_t>(value); }

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
    // The upper half of the sum is the carry into the next word, so the step must see the words in
    // order from the lowest.
    return Combine(leftSide.digits_, rightSide.digits_, [sum = std::uint64_t{0}](Word a, Word b) mutable {
        sum = (sum >> kWordBits) + a + b;
        return static_cast<Word>(sum);
    });
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
    // The signed 64-bit difference shifts down to 0 or -1, which is the borrow. For 0 - 1 the
    // first word becomes 0xFFFFFFFF and the borrow of -1 turns every higher word to ones, giving
    // -1.
    return Combine(leftSide.digits_, rightSide.digits_, [difference = std::int64_t{0}](Word a, Word b) mutable {
        difference = (difference >> kWordBits) + a - b;
        return static_cast<Word>(difference);
    });
}

BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
    const Words left = leftSide.Magnitude();
    const Words right = rightSide.Magnitude();
    Words product(left.size() + right.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < right.size(); ++j) {
            // Cannot overflow: the largest product of two words plus two more full words is
            // exactly 2^64 - 1.
            carry += std::uint64_t{left[i]} * right[j] + product[i + j];
            product[i + j] = static_cast<Word>(carry);
            carry >>= kWordBits;
        }
        // No earlier row has reached this word, so it is set and not added to.
        product[i + right.size()] = static_cast<Word>(carry);
    }
    return FromMagnitude(product, leftSide.IsNegative() != rightSide.IsNegative());
}

// Dividing magnitudes is what truncates toward zero: -7 / 2 gives 3 rest 1, so the quotient is -3
// and Modulus returns -1, and -3 * 2 + -1 is -7 again.
BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
    return FromMagnitude(DivideWords(leftSide.Magnitude(), rightSide.Magnitude()).quotient,
                         leftSide.IsNegative() != rightSide.IsNegative());
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
    return FromMagnitude(DivideWords(leftSide.Magnitude(), rightSide.Magnitude()).remainder, leftSide.IsNegative());
}

BigInteger BigInteger::Pow(BigInteger b, BigInteger power) {
    // A negative power would also never end the loop, since shifting it right settles at -1.
    if (power.IsNegative()) {
        throw Error("Argument out of range: power. Currently negative exponents are not supported");
    }
    BigInteger result = 1;
    // Squares b once for each bit of the power and multiplies in those whose bit is set. For 3 to
    // the 5th the result takes 3, skips 9 and takes 81, giving 243. A power of 0 gives 1 for any
    // base.
    while (!power.IsZero()) {
        if (power.digits_[0] & 1) result = result * b;
        power = power >> 1;
        // Skips the last squaring, the most costly one, whose result would not be used.
        if (!power.IsZero()) b = b * b;
    }
    return result;
}

// Negative operands act as if they had endless one bits on top, so -1 & 5 is 5.
BigInteger BigInteger::BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Combine(leftSide.digits_, rightSide.digits_, std::bit_and<Word>());
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Combine(leftSide.digits_, rightSide.digits_, std::bit_or<Word>());
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Combine(leftSide.digits_, rightSide.digits_, std::bit_xor<Word>());
}

BigInteger BigInteger::LeftShift(const BigInteger& leftSide, std::size_t shiftCount) {
    return BigInteger(leftSide.digits_.ShiftLeftWithoutOverflow(shiftCount));
}

BigInteger BigInteger::RightShift(const BigInteger& leftSide, std::size_t shiftCount) {
    return BigInteger(leftSide.digits_.ShiftRight(shiftCount));
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray& left = leftSide.digits_;
    const DigitsArray& right = rightSide.digits_;
    // Signs come first because the words of a negative number would look larger than those of a
    // positive one.
    if (left.IsNegative() != right.IsNegative()) return left.IsNegative() ? -1 : 1;
    // With equal signs, sign-extended words order like unsigned numbers.
    for (std::size_t i = std::max(left.DataUsed(), right.DataUsed()); i-- > 0;) {
        if (left[i] != right[i]) return left[i] > right[i] ? 1 : -1;
    }
    return 0;
}

// Hashes only the used words, since equal values may have different numbers of allocated ones.
// Overflow just wraps.
std::size_t BigInteger::GetHashCode() const {
    constexpr std::size_t kMultiplier = 31;
    std::size_t hash = 0;
    for (std::size_t i = 0; i < digits_.DataUsed(); ++i) hash = hash * kMultiplier + digits_[i];
    return hash;
}

}  // namespace banyox
