// The ciphers with one shared key: the application's AES form, DES and a plain XOR mask.
#pragma once

#include <string>

#include "framework/foundation/binary/bytes.h"

namespace banyox {

// The application's AES key and IV, 16 ASCII characters each, which the server shares. Left empty,
// they are taken from AppProjectInfo_Frame at the first encryption.
struct EncryptConst {
    static inline std::string AES_Key;
    static inline std::string AES_IVector;
};

// CBC mode with zero padding and a fixed IV, as the server and the stored files have it. A key or IV
// of the wrong length throws.
namespace AESEncryptUtil {

inline constexpr std::size_t byteMatrixSize = 16;

Bytes Encrypt(std::string_view text, std::string_view key, std::string_view iVector);
Bytes Encrypt(std::string_view text);

// The text ends at its first NUL. Throws unless the bytes are whole blocks.
std::string Decrypt(ByteView bytes, std::string_view key, std::string_view iVector);
std::string Decrypt(ByteView bytes);

}  // namespace AESEncryptUtil

// CBC mode with PKCS#7 padding; key and IV are 8 bytes each.
namespace DESEncryptUtil {

Bytes Encrypt(ByteView data, ByteView desrgbKey, ByteView desrgbIV);
// Throws on a wrong key or broken data.
Bytes Decrypt(ByteView data, ByteView desrgbKey, ByteView desrgbIV);

}  // namespace DESEncryptUtil

// Masks the buffer in place with the build's 12-byte key. It hides data from a glance, no more.
namespace XorEncryptUtil {

Bytes& Encrypt(Bytes& buffer);
Bytes& Decrypt(Bytes& buffer);
// The changed buffer, read as UTF-8.
std::string EncryptString(Bytes& buffer);
std::string DecryptString(Bytes& buffer);

}  // namespace XorEncryptUtil

}  // namespace banyox
