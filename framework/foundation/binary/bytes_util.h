// Joining byte strings, and writing them as readable numbers and reading those back.
#pragma once

#include <string>

#include "framework/foundation/binary/bytes.h"

namespace banyox::BytesUtil {

Bytes Concat(ByteView bytes1, ByteView bytes2);

// In UTF-8.
Bytes String2Bytes(std::string_view str);
std::string Bytes2String(ByteView bytes);

// "0A FF" and "10 255".
std::string GetHexDesc(ByteView bytes);
std::string GetByteDesc(ByteView bytes);

// The reverse; of a larger number the low 8 bits count. Throws on a part that is not a number.
Bytes GetBytesByHexDesc(std::string_view desc);
Bytes GetBytesByByteDesc(std::string_view desc);

}  // namespace banyox::BytesUtil
