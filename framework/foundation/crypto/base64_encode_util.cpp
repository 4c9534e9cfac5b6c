/*
 * Converts bytes to Base64 text and back through OpenSSL's block functions. The overloads that
 * take an encoding only add a step from or to text around the two byte functions, so the format
 * checks sit in one place, the decoder.
 */
#include "framework/foundation/crypto/base64_encode_util.h"

#include <openssl/evp.h>

#include "platform/base/prelude.h"

namespace banyox::Base64EncodeUtil {
namespace {

constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;
constexpr std::size_t kMaxPadding = 2;

}  // namespace

// Each started group of 3 bytes takes 4 characters: 4 bytes need 8, plus one for the NUL, which
// the returned range leaves out.
std::string Base64EncodeString(ByteView bytes) {
    // OpenSSL adds a NUL.
    Bytes text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes Base64DecodeBytes(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (packed.empty()) return {};

    // OpenSSL takes "=" anywhere, as zero bits, and drops some strays at the end, so check those here.
    const std::size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    Bytes bytes(packed.size() / kGroupCharacters * kGroupBytes);
    // Padding counts from the first "=", so "A=B=" counts 3 and fails.
    const bool wellFormed =
        packed.size() % kGroupCharacters == 0 && padding <= kMaxPadding && (padding == 0 || packed.back() == '=');
    if (!wellFormed ||
        EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size())) != std::ssize(bytes)) {
        throw Error("The text is not valid Base64");
    }
    // OpenSSL writes three bytes for each group, with zeros for the padding: "QQ==" gives three,
    // of which one is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Base64Encode(TextEncoding encoding, std::string_view source) {
    return Base64EncodeString(EncodeText(source, encoding));
}

std::string Base64Decode(TextEncoding encoding, std::string_view text) {
    return DecodeText(Base64DecodeBytes(text), encoding);
}

}  // namespace banyox::Base64EncodeUtil
