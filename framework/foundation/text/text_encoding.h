// Conversions between texts, which are UTF-8 everywhere in the program, and bytes or 16-bit
// characters. What is not well-formed becomes U+FFFD. No byte-order mark is ever written.
#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/binary/bytes.h"

namespace banyox {

enum class TextEncoding { Utf8, Utf16LittleEndian };

namespace EncodeConst {
inline constexpr TextEncoding UTF8 = TextEncoding::Utf8;
inline constexpr TextEncoding UTF8_NoBOM = TextEncoding::Utf8;
}  // namespace EncodeConst

Bytes EncodeText(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
std::string DecodeText(ByteView bytes, TextEncoding encoding = TextEncoding::Utf8);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

// For the text of a file, which an editor may have given a mark.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace banyox
