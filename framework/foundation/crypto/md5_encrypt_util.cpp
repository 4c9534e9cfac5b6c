/*
 * Hashes a text or a whole file with OpenSSL and prints the 16 bytes as hexadecimal digits.
 */
#include "framework/foundation/crypto/md5_encrypt_util.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "framework/foundation/crypto/openssl_support.h"
#include "platform/base/files.h"
#include "platform/base/prelude.h"

namespace banyox::MD5EncryptUtil {
namespace {

constexpr std::size_t kDigestSize = 16;

std::array<unsigned char, kDigestSize> Digest(std::string_view data) {
    std::array<unsigned char, kDigestSize> digest{};
    CheckOpenSsl(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

}  // namespace

std::optional<std::string> GetStringMD5(std::string_view str) {
    if (str.empty()) return std::nullopt;
    // Each byte takes two digits, with a leading zero where needed, so 10 becomes "0A" and the
    // length stays 32.
    return fmt::format("{:02X}", fmt::join(Digest(str), ""));
}

// A failure of the read or of the hash is rethrown as one Error with the same prefix.
std::string GetFileMD5(const std::string& file) {
    try {
        return fmt::format("{:02x}", fmt::join(Digest(platform::ReadFile(file)), ""));
    } catch (const std::exception& error) {
        throw Error(Format("GetFileMD5 fail error: {0}", error.what()));
    }
}

}  // namespace banyox::MD5EncryptUtil
