/*
 * Runs the AES, DES and XOR ciphers over byte buffers. RunAes and RunDes check the key's length,
 * pick the OpenSSL cipher and leave the work to RunCipher, which checks the IV and throws when a
 * step fails. The AES overloads without a key use the shared pair in EncryptConst, after
 * SettleApplicationKey has filled what was empty.
 */
#include "framework/foundation/crypto/symmetric_ciphers.h"

#include <openssl/evp.h>

#include "framework/core/app/app_project_info.h"
#include "framework/foundation/crypto/openssl_support.h"
#include "framework/foundation/text/text_encoding.h"
#include "platform/base/build_settings.h"
#include "platform/base/prelude.h"

namespace banyox {
namespace {

// The numbers go straight to OpenSSL, where 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };
enum class Padding { None = 0, Pkcs7 = 1 };

// Callers must have checked the key's length, because OpenSSL gets only a pointer and reads as
// many bytes as the cipher needs.
Bytes RunCipher(const EVP_CIPHER* cipher, Direction direction, Padding padding, ByteView input, ByteView key,
                ByteView iv) {
    const std::string_view name = EVP_CIPHER_get0_name(cipher);
    if (std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) {
        throw Error(Format("{0} cannot use an IV of {1} bytes", name, iv.size()));
    }
    const OpenSslPtr<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding can add up to one block, so the output needs that much room beyond the input.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The steps stop at the first failure. Final writes behind the bytes of Update. With padding
    // off it fails on an incomplete last block, and with padding on it fails on malformed padding
    // when decrypting.
    CheckOpenSsl(
        context && EVP_CipherInit(context.get(), cipher, key.data(), iv.data(), static_cast<int>(direction)) &&
            EVP_CIPHER_CTX_set_padding(context.get(), static_cast<int>(padding)) &&
            EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
            EVP_CipherFinal(context.get(), output.data() + body, &tail),
        name);
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

Bytes RunAes(Direction direction, ByteView input, std::string_view key, std::string_view iv) {
    // The key's length picks the cipher: 16 bytes mean AES-128, 24 AES-192 and 32 AES-256.
    for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        if (std::ssize(key) == EVP_CIPHER_get_key_length(cipher)) {
            return RunCipher(cipher, direction, Padding::None, input, AsBytes(key), AsBytes(iv));
        }
    }
    throw Error(Format("AES cannot use a key of {0} bytes", key.size()));
}

// Triple DES with three equal keys is single DES, and needs none of OpenSSL's legacy provider.
Bytes RunDes(Direction direction, ByteView input, ByteView key, ByteView iv) {
    constexpr std::size_t kKeySize = 8;
    if (key.size() != kKeySize) throw Error(Format("DES cannot use a key of {0} bytes", key.size()));
    Bytes tripled(3 * kKeySize);
    for (std::size_t i = 0; i < tripled.size(); ++i) tripled[i] = key[i % kKeySize];
    return RunCipher(EVP_des_ede3_cbc(), direction, Padding::Pkcs7, input, tripled, iv);
}

// Each value is filled only while it is empty, so one that was set earlier stays.
void SettleApplicationKey() {
    if (EncryptConst::AES_Key.empty()) EncryptConst::AES_Key = AppProjectInfo_Frame::AESKey;
    if (EncryptConst::AES_IVector.empty()) EncryptConst::AES_IVector = AppProjectInfo_Frame::AESIVector;
}

}  // namespace

namespace AESEncryptUtil {

Bytes Encrypt(std::string_view text, std::string_view key, std::string_view iVector) {
    Bytes padded = EncodeText(text);
    // Rounds up to whole blocks with zero bytes: 20 bytes become 32, while 16 stay 16, with no
    // extra block.
    padded.resize((padded.size() + byteMatrixSize - 1) / byteMatrixSize * byteMatrixSize);
    return RunAes(Direction::Encrypt, padded, key, iVector);
}

Bytes Encrypt(std::string_view text) {
    SettleApplicationKey();
    return Encrypt(text, EncryptConst::AES_Key, EncryptConst::AES_IVector);
}

std::string Decrypt(ByteView bytes, std::string_view key, std::string_view iVector) {
    std::string text = DecodeText(RunAes(Direction::Decrypt, bytes, key, iVector));
    // Drops the zero padding: a 20-byte text comes back with NULs from index 20. A NUL inside the
    // text would cut it there too.
    const std::size_t end = text.find('\0');
    if (end != std::string::npos && end > 0) text.resize(end);
    return text;
}

std::string Decrypt(ByteView bytes) {
    SettleApplicationKey();
    return Decrypt(bytes, EncryptConst::AES_Key, EncryptConst::AES_IVector);
}

}  // namespace AESEncryptUtil

namespace DESEncryptUtil {

Bytes Encrypt(ByteView data, ByteView desrgbKey, ByteView desrgbIV) {
    return RunDes(Direction::Encrypt, data, desrgbKey, desrgbIV);
}

Bytes Decrypt(ByteView data, ByteView desrgbKey, ByteView desrgbIV) {
    return RunDes(Direction::Decrypt, data, desrgbKey, desrgbIV);
}

}  // namespace DESEncryptUtil

namespace XorEncryptUtil {

// XOR undoes itself, so Decrypt is the same call. The mask starts at the key's first byte for each
// buffer, so a part cut out at offset 5 does not unmask on its own.
Bytes& Encrypt(Bytes& buffer) {
    constexpr std::string_view key = platform::build_settings::kXorKey;
    static_assert(key.size() == 12, "TARVOK_XOR_KEY must be 12 bytes");
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    return buffer;
}

Bytes& Decrypt(Bytes& buffer) { return Encrypt(buffer); }
std::string EncryptString(Bytes& buffer) { return DecodeText(Encrypt(buffer)); }
std::string DecryptString(Bytes& buffer) { return DecodeText(Decrypt(buffer)); }

}  // namespace XorEncryptUtil

}  // namespace banyox
