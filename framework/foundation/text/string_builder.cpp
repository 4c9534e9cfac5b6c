/*
 * Builds text in one contiguous block and writes numbers straight into it. Append obtains its room
 * from Extend, the one place where the length grows and the limit is checked.
 * ConcatFormatArguments walks a format, copies the plain text, and passes placeholders through
 * ReadPlaceholder and ConcatFormatValue to the Concat for the argument's type. An error in the
 * middle of a format leaves what was already written in the builder.
 */
#include "framework/foundation/text/string_builder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/base/prelude.h"

namespace banyox {

StringBuilder::StringBuilder(std::size_t capacity, std::size_t maxCapacity)
    : capacity_(capacity), maxCapacity_(maxCapacity) {
    // Extend and Storage read blocks_.back(), so there must be a block from the start.
    blocks_.push_back(std::make_unique<char[]>(capacity));
}

StringBuilder& StringBuilder::Append(std::string_view text) {
    std::ranges::copy(text, Extend(text.size()));
    return *this;
}

StringBuilder& StringBuilder::Append(char character, std::size_t count) {
    std::fill_n(Extend(count), count, character);
    return *this;
}

// Makes room for count characters after the text and returns where they begin. The caller must
// fill them, since the length already includes them.
char* StringBuilder::Extend(std::size_t count) {
    // Written as a subtraction because length_ + count could wrap around; length_ never exceeds
    // maxCapacity_.
    if (count > maxCapacity_ - length_) {
        throw Error(Format("Out of range: the text is longer than {0} characters", maxCapacity_));
    }
    if (length_ + count > capacity_) {
        const char* old = blocks_.back().get();
        // At least doubles unless the maximum is nearer: 1000 characters in 1024 plus 100 more
        // gives 2048.
        capacity_ = std::min(std::max(length_ + count, 2 * capacity_), maxCapacity_);
        // The old block stays in blocks_, so earlier views from Storage remain readable.
        blocks_.push_back(std::make_unique<char[]>(capacity_));
        std::copy_n(old, length_, blocks_.back().get());
    }
    length_ += count;
    return blocks_.back().get() + length_ - count;
}

namespace StringBuilderExtensions {
namespace {

constexpr std::string_view ms_digits = "0123456789ABCDEF";
constexpr char s_Space = ' ';
// ConcatFormat takes at most four arguments, so this and its limit must change together.
constexpr char kLastArgumentIndex = '3';
// Every float is written exactly with this many decimals; beyond them come only zeros.
constexpr std::uint32_t kMaxFloatDecimals = 149;

struct Placeholder {
    std::uint32_t padding = 0;
    std::uint32_t base = 10;
    std::uint32_t decimalPlaces = ms_default_decimal_places;
};

std::uint32_t TakeZeros(std::string_view& text) {
    std::uint32_t count = 0;
    for (; text.starts_with('0'); text.remove_prefix(1)) ++count;
    return count;
}

// `text` is what stands between the index and the closing brace.
Placeholder ReadPlaceholder(std::string_view text) {
    Placeholder placeholder;
    // Zeros count as width and, after a point, as decimals: ":00.000" gives padding 2 and 3
    // decimals. Without a point the default of 5 decimals stays.
    if (!text.starts_with(':')) return placeholder;
    text.remove_prefix(1);
    placeholder.padding = TakeZeros(text);
    if (text.starts_with('X')) {
        placeholder.base = 16;
        // One digit after the X replaces the width counted from zeros: ":X4" gives 4.
        if (text.size() > 1 && text[1] >= '0' && text[1] <= '9')
            placeholder.padding = static_cast<std::uint32_t>(text[1] - '0');
    } else if (text.starts_with('.')) {
        text.remove_prefix(1);
        placeholder.decimalPlaces = TakeZeros(text);
    }
    return placeholder;
}

}  // namespace

StringBuilder& Concat(StringBuilder& builder, std::uint32_t uint_val, std::uint32_t pad_amount, char pad_char,
                      std::uint32_t base_val) {
    // Base 0 would divide by zero and base 1 would never end the loop below; above 16 there are no
    // digits.
    if (base_val < 2 || base_val > ms_digits.size()) throw Error(Format("Out of range: base {0}", base_val));
    std::uint32_t count = 1;
    for (std::uint32_t rest = uint_val; rest >= base_val; rest /= base_val) ++count;
    // Fills the whole width first, then overwrites it with digits from the right: 42 in width 5
    // goes from "00000" to "00042". Zero counts as one digit.
    builder.Append(pad_char, std::max(pad_amount, count));
    for (std::uint32_t i = 1; i <= count; ++i, uint_val /= base_val) {
        builder[builder.Length() - i] = ms_digits[uint_val % base_val];
    }
    return builder;
}

StringBuilder& Concat(StringBuilder& builder, std::int32_t int_val, std::uint32_t pad_amount, char pad_char,
                      std::uint32_t base_val) {
    // Negating in unsigned arithmetic also works for -2147483648, whose magnitude no std::int32_t
    // can hold.
    const auto bits = static_cast<std::uint32_t>(int_val);
    if (int_val < 0) builder.Append('-');
    return Concat(builder, int_val < 0 ? 0 - bits : bits, pad_amount, pad_char, base_val);
}

StringBuilder& Concat(StringBuilder& builder, float float_val, std::uint32_t decimal_places, std::uint32_t pad_amount,
                      char pad_char) {
    // to_chars takes an exact half to the even digit. The next double up is past the half, and too
    // close to change any other digit that is shown of an everyday number.
    double magnitude = std::abs(double{float_val});
    const std::uint32_t decimals = std::min(decimal_places, kMaxFloatDecimals);
    const double scaled = magnitude * std::pow(10.0, decimals);
    // 0.125 with 2 decimals scales to 12.5, so it is moved up and gives 0.13 instead of 0.12.
    if (scaled - std::floor(scaled) == 0.5) magnitude = std::nextafter(magnitude, HUGE_VAL);

    // Enough for the largest float: 39 whole digits, the point and 149 decimals.
    std::array<char, 256> buffer{};
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed, static_cast<int>(decimals));
    const std::string_view digits(buffer.begin(), written.ptr);
    const std::size_t wholeDigits = std::min(digits.find('.'), digits.size());

    if (float_val < 0 && digits != "0") builder.Append('-');
    if (pad_amount > wholeDigits) builder.Append(pad_char, pad_amount - wholeDigits);
    return builder.Append(digits).Append('0', decimal_places - decimals);
}

// Integers ignore decimalPlaces, floats ignore base, and text ignores all three settings.
StringBuilder& ConcatFormatValue(StringBuilder& builder, const Argument& argument, std::uint32_t padding,
                                 std::uint32_t base, std::uint32_t decimalPlaces) {
    const auto* value = &argument.value;
    if (const auto* number = std::get_if<std::int32_t>(value))
        return Concat(builder, *number, padding, ms_default_pad_char, base);
    if (const auto* number = std::get_if<std::uint32_t>(value))
        return Concat(builder, *number, padding, ms_default_pad_char, base);
    if (const auto* number = std::get_if<float>(value)) return Concat(builder, *number, decimalPlaces, padding);
    if (const auto* text = std::get_if<std::string_view>(value)) return builder.Append(*text);
    return builder;
}

StringBuilder& ConcatFormatArguments(StringBuilder& builder, std::string_view format,
                                     std::span<const Argument> arguments) {
    for (std::size_t open = 0; (open = format.find('{')) != std::string_view::npos;) {
        builder.Append(format.substr(0, open));
        format.remove_prefix(open + 1);
        if (format.starts_with('{')) {
            builder.Append('{');
            format.remove_prefix(1);
            continue;
        }

        const std::size_t close = format.find('}', 1);
        if (close == std::string_view::npos) throw Error("Out of range: a placeholder is not closed");
        if (format[0] >= '0' && format[0] <= kLastArgumentIndex) {
            const auto index = static_cast<std::size_t>(format[0] - '0');
            if (index >= arguments.size()) throw Error(Format("Argument {0} is missing", index));
            // For "{0:X4}" format is now "0:X4}..." and close is 4, so ":X4" is passed on.
            const Placeholder placeholder = ReadPlaceholder(format.substr(1, close - 1));
            ConcatFormatValue(builder, arguments[index], placeholder.padding, placeholder.base,
                              placeholder.decimalPlaces);
        }
        format.remove_prefix(close + 1);
    }
    return builder.Append(format);
}

StringBuilder& Empty(StringBuilder& builder) {
    builder.Clear();
    return builder;
}

// The blanks fill exactly the current capacity, so the block is not replaced and views of it stay
// current.
StringBuilder& GarbageFreeClear(StringBuilder& builder) {
    return Empty(Empty(builder).Append(s_Space, builder.Capacity()));
}

}  // namespace StringBuilderExtensions
}  // namespace banyox
