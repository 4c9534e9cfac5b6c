// The ciphers, digests and encodings that the server needs. It has its own, as an independent peer
// should: a fault in the client's must not cancel out. Bytes travel in std::string.
#pragma once

#include <string>
#include <string_view>

namespace sandbox {

// AES-128-CBC with zero padding, under the build's key and IV. Decrypting cuts the text at its first NUL.
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view cipherText);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// A zlib stream.
std::string Deflate(std::string_view bytes);

// Sixteen hexadecimal digits that change whenever the bytes do.
std::string ContentHash(std::string_view bytes);

}  // namespace sandbox
