// RSA with PKCS#1 v1.5 padding. Keys are XML texts of the RSAKeyValue form.
#pragma once

#include <string>

#include "framework/foundation/binary/bytes.h"

namespace banyox::RSAEncryptUtil {

// A new 2048-bit pair.
void GenerateKey(std::string& privateKey, std::string& publicKey);

// Both throw on a malformed key and on data that does not fit it.
Bytes Encrypt(ByteView data, std::string_view publicKey);
Bytes Decrypt(ByteView data, std::string_view privateKey);

}  // namespace banyox::RSAEncryptUtil
