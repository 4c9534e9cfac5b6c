// A text builder whose storage can be read in place, and the appenders that write numbers into it
// without allocating.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace banyox {

class StringBuilder {
public:
    explicit StringBuilder(std::size_t capacity, std::size_t maxCapacity = std::numeric_limits<std::size_t>::max());

    // Both throw when the text would pass the maximum capacity.
    StringBuilder& Append(std::string_view text);
    StringBuilder& Append(char character, std::size_t count = 1);
    void Clear() { length_ = 0; }

    std::size_t Length() const { return length_; }
    std::size_t Capacity() const { return capacity_; }
    char& operator[](std::size_t index) { return blocks_.back()[index]; }
    std::string ToString() const { return std::string(Storage().substr(0, length_)); }

    // The whole current block, also what lies past the text. It stays valid as long as the builder,
    // but stops following the text once that has outgrown the block.
    std::string_view Storage() const { return {blocks_.back().get(), capacity_}; }

private:
    char* Extend(std::size_t count);

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t capacity_;
    std::size_t maxCapacity_;
    std::size_t length_ = 0;
};

namespace StringBuilderExtensions {

inline constexpr std::uint32_t ms_default_decimal_places = 5;
inline constexpr char ms_default_pad_char = '0';

// Right-aligned in `pad_amount` characters, in a base from 2 to 16. A sign precedes the fill.
StringBuilder& Concat(StringBuilder& builder, std::uint32_t uint_val, std::uint32_t pad_amount = 0,
                      char pad_char = ms_default_pad_char, std::uint32_t base_val = 10);
StringBuilder& Concat(StringBuilder& builder, std::int32_t int_val, std::uint32_t pad_amount = 0,
                      char pad_char = ms_default_pad_char, std::uint32_t base_val = 10);
// Halves round away from zero. The width is that of the whole part.
StringBuilder& Concat(StringBuilder& builder, float float_val, std::uint32_t decimal_places = ms_default_decimal_places,
                      std::uint32_t pad_amount = 0, char pad_char = ms_default_pad_char);

// An argument of ConcatFormat. One of a type that has no appender writes nothing.
struct Argument {
    template <typename T>
    Argument(const T& argument) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            value = std::string_view(argument);
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
                             std::is_same_v<T, float>) {
            value = argument;
        }
    }

    std::variant<std::monostate, std::int32_t, std::uint32_t, float, std::string_view> value;
};

StringBuilder& ConcatFormatValue(StringBuilder& builder, const Argument& argument, std::uint32_t padding,
                                 std::uint32_t base, std::uint32_t decimalPlaces);
StringBuilder& ConcatFormatArguments(StringBuilder& builder, std::string_view format,
                                     std::span<const Argument> arguments);

// Placeholders: {0} to {3}, with {0:000} for a width, {0:X4} for base 16 and {0:.00} for decimals;
// "{{" is a brace. Throws on an unclosed placeholder and on one whose argument was not given.
template <typename... Args>
requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4) StringBuilder& ConcatFormat(StringBuilder& builder,
                                                                                   std::string_view format,
                                                                                   const Args&... args) {
    const Argument arguments[] = {args...};
    return ConcatFormatArguments(builder, format, arguments);
}

StringBuilder& Empty(StringBuilder& builder);
// Empties the builder and blanks its storage, so that the storage reads as the next text and blanks.
StringBuilder& GarbageFreeClear(StringBuilder& builder);
inline std::string_view GetGarbageFreeString(const StringBuilder& builder) { return builder.Storage(); }

}  // namespace StringBuilderExtensions
}  // namespace banyox
