/*
 * Converts between UTF-8 and UTF-16 by way of code points, while EncodeText and DecodeText split
 * and join 16-bit units as little-endian bytes.
 */
#include "framework/foundation/text/text_encoding.h"

#include <boost/locale/utf.hpp>
#include <iterator>

namespace banyox {
namespace {

namespace utf = boost::locale::utf;

template <typename To, typename From>
std::basic_string<To> Transcode(std::basic_string_view<From> text) {
    constexpr utf::code_point kReplacement = 0xFFFD;
    std::basic_string<To> result;
    // Only a first guess: one UTF-16 unit can take three UTF-8 bytes, and the result grows as
    // needed.
    result.reserve(text.size());
    for (auto at = text.begin(); at != text.end();) {
        const auto start = at;
        utf::code_point point = utf::utf_traits<From>::decode(at, text.end());
        if (point == utf::illegal || point == utf::incomplete) {
            // The unit that broke the sequence may begin a good character.
            at = start + 1;
            // Each unit that begins no good sequence gets its own U+FFFD, so a text ending in the
            // bytes E2 82 gets two.
            point = kReplacement;
        }
        utf::utf_traits<To>::encode(point, std::back_inserter(result));
    }
    return result;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) { return Transcode<char16_t>(text); }
std::string FromUtf16(std::u16string_view text) { return Transcode<char>(text); }

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return {text.begin(), text.end()};
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text)) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::string DecodeText(ByteView bytes, TextEncoding encoding) {
    // From UTF-8 to UTF-8 is no plain copy: the pass replaces malformed bytes.
    if (encoding == TextEncoding::Utf8) return Transcode<char>(AsText(bytes));
    std::u16string units;
    // The low byte comes first: 41 00 joins to 0x0041. The bound i + 1 leaves an unpaired last
    // byte to the next line.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    if (bytes.size() % 2 != 0) units += u'\uFFFD';
    return FromUtf16(units);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace banyox
