/*
 * Both number notations share two private helpers: one formats byte by byte with a space between,
 * the other splits at spaces and parses each part. The public functions pick the format or the
 * base, and text conversion goes straight to the text encoding functions.
 */
#include "framework/foundation/binary/bytes_util.h"

#include <charconv>

#include "framework/foundation/text/text_encoding.h"
#include "platform/base/prelude.h"
#include "platform/base/text.h"

namespace banyox::BytesUtil {
namespace {

std::string Describe(ByteView bytes, std::string_view format) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += Format(format, int{byte});
    }
    return text;
}

Bytes ReadDescription(std::string_view desc, int base) {
    Bytes bytes;
    if (desc.empty()) return bytes;
    for (const std::string& part : platform::Split(desc, ' ')) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number, base);
        // from_chars stops at the first character it cannot use and still reports success, so the
        // end is compared too: "1G" in base 16 parses as 1 but is refused.
        if (error != std::errc() || end != part.data() + part.size()) {
            throw Error(Format("\"{0}\" is not a number in base {1}", part, base));
        }
        // The cast keeps the low 8 bits: "1FF" in base 16 is 511 and is stored as 255.
        bytes.push_back(static_cast<std::uint8_t>(number));
    }
    return bytes;
}

}  // namespace

Bytes Concat(ByteView bytes1, ByteView bytes2) {
    Bytes joined(bytes1.begin(), bytes1.end());
    joined.insert(joined.end(), bytes2.begin(), bytes2.end());
    return joined;
}

Bytes String2Bytes(std::string_view str) { return EncodeText(str); }
std::string Bytes2String(ByteView bytes) { return DecodeText(bytes); }
std::string GetHexDesc(ByteView bytes) { return Describe(bytes, "{0:X2}"); }
std::string GetByteDesc(ByteView bytes) { return Describe(bytes, "{0}"); }
Bytes GetBytesByHexDesc(std::string_view desc) { return ReadDescription(desc, 16); }
Bytes GetBytesByByteDesc(std::string_view desc) { return ReadDescription(desc, 10); }

}  // namespace banyox::BytesUtil
