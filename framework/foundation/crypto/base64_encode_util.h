// Standard Base64 with "=" padding. Decoding skips white space and throws on anything else that
// does not belong.
#pragma once

#include "framework/foundation/text/text_encoding.h"

namespace banyox::Base64EncodeUtil {

std::string Base64EncodeString(ByteView bytes);
Bytes Base64DecodeBytes(std::string_view text);

std::string Base64Encode(TextEncoding encoding, std::string_view source);
std::string Base64Decode(TextEncoding encoding, std::string_view text);
inline std::string Base64Encode(std::string_view source) { return Base64Encode(EncodeConst::UTF8, source); }
inline std::string Base64Decode(std::string_view text) { return Base64Decode(EncodeConst::UTF8, text); }
inline std::string Base64EncodeUTF8NoBOM(std::string_view source) {
    return Base64Encode(EncodeConst::UTF8_NoBOM, source);
}
inline std::string Base64DecodeUTF8NoBOM(std::string_view text) { return Base64Decode(EncodeConst::UTF8_NoBOM, text); }

}  // namespace banyox::Base64EncodeUtil
