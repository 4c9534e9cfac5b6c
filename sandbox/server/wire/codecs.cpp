#include "sandbox/server/wire/codecs.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <span>

#include "platform/base/build_settings.h"
#include "platform/base/error.h"

namespace sandbox {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kHashSize = 8;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string ToHex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string RunCipher(std::string_view blocks, Direction direction) {
    const std::string_view key = platform::build_settings::kAesKey;
    const std::string_view iv = platform::build_settings::kAesIv;
    if (key.size() != kBlockSize || iv.size() != kBlockSize)
        throw platform::Error("The AES key and IV must be 16 bytes");
    if (blocks.size() % kBlockSize != 0) throw platform::Error("The cipher text is not a whole number of blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string result(blocks.size(), '\0');
    int written = 0;
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)) &&
        EVP_CIPHER_CTX_set_padding(cipher.get(), 0) &&
        EVP_CipherUpdate(cipher.get(), Out(result), &written, In(blocks), static_cast<int>(blocks.size()));
    if (!succeeded) throw platform::Error("The AES cipher failed");
    return result;
}

}  // namespace

std::string Encrypt(std::string_view text) {
    std::string padded(text);
    padded.resize((text.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    return RunCipher(padded, Direction::Encrypt);
}

std::string Decrypt(std::string_view cipherText) {
    const std::string padded = RunCipher(cipherText, Direction::Decrypt);
    return padded.substr(0, padded.find('\0'));
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The encoder ends its text with a NUL.
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::string FromBase64(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    if (size < 0) throw platform::Error("The text is not Base64");

    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(static_cast<std::size_t>(size) - padding);
    return bytes;
}

std::string Deflate(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(Out(packed), &size, In(bytes), bytes.size()) != Z_OK) throw platform::Error("Compression failed");
    packed.resize(size);
    return packed;
}

std::string ContentHash(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw platform::Error("The digest failed");
    }
    return ToHex(std::span(digest).first(kHashSize));
}

}  // namespace sandbox
