// Bytes and texts as zlib streams (RFC 1950). A compressed text travels as Base64.
#pragma once

#include <iosfwd>
#include <string>

#include "framework/foundation/binary/bytes.h"

namespace banyox::ZlibHelper {

inline constexpr std::size_t Zlib_Buffer_Size = 10000;

// `compressRate` runs from 0 (stored) to 9 (smallest).
Bytes CompressBytes(ByteView orgBytes, int compressRate);
std::string CompressString(std::string_view sourceString, int compressRate);

// Nothing gives nothing. Both throw on a stream that is damaged or cut short.
Bytes DeCompressBytes(ByteView compressedBytes);
std::string DecompressString(std::string_view sourceString);

// Copies to the end of the input, then flushes.
void CopyStream(std::istream& input, std::ostream& output);

// Reads the bytes as UTF-8. Despite the name, nothing is decompressed.
std::string GetStringByGZIPData(ByteView zipData);

}  // namespace banyox::ZlibHelper
