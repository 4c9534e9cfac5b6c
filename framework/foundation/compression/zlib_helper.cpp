/*
 * Wraps zlib for whole buffers in memory. Compression is one call into a buffer of the largest
 * possible size, while decompression grows its output step by step because the final size is not
 * known beforehand. The text functions add Base64 outside the compressed bytes and UTF-8 inside.
 */
#include "framework/foundation/compression/zlib_helper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <istream>
#include <memory>
#include <ostream>

#include "framework/foundation/crypto/base64_encode_util.h"
#include "platform/base/prelude.h"

namespace banyox::ZlibHelper {

Bytes CompressBytes(ByteView orgBytes, int compressRate) {
    // With room for the worst case, compress2 cannot run out of space. `length` goes in as the
    // capacity and comes back as the size used.
    uLongf length = compressBound(orgBytes.size());
    Bytes output(length);
    const int status = compress2(output.data(), &length, orgBytes.data(), orgBytes.size(), compressRate);
    if (status != Z_OK) throw Error(Format("Cannot compress at level {0}: {1}", compressRate, zError(status)));
    output.resize(length);
    return output;
}

Bytes DeCompressBytes(ByteView compressedBytes) {
    if (compressedBytes.empty()) return {};
    z_stream stream{};
    stream.next_in = compressedBytes.data();
    stream.avail_in = static_cast<uInt>(compressedBytes.size());
    int status = inflateInit(&stream);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ender(&stream, inflateEnd);

    Bytes output;
    while (status == Z_OK) {
        // Each pass offers 10000 free bytes behind those already written. For 25000 bytes the
        // buffer grows to 10000, 20000 and 30000, and is cut to 25000 at the end.
        output.resize(stream.total_out + Zlib_Buffer_Size);
        // Set anew on each pass, because resizing may have moved the buffer.
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = Zlib_Buffer_Size;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // There is always free output space, so this status means that the input ran out before the
    // stream's end.
    if (status == Z_BUF_ERROR) throw Error("The zlib stream is cut short");
    if (status != Z_STREAM_END)
        throw Error(Format("The zlib stream is damaged: {0}", stream.msg ? stream.msg : zError(status)));
    output.resize(stream.total_out);
    return output;
}

std::string CompressString(std::string_view sourceString, int compressRate) {
    return Base64EncodeUtil::Base64EncodeString(CompressBytes(AsBytes(sourceString), compressRate));
}

std::string DecompressString(std::string_view sourceString) {
    return DecodeText(DeCompressBytes(Base64EncodeUtil::Base64DecodeBytes(sourceString)));
}

void CopyStream(std::istream& input, std::ostream& output) {
    std::array<char, Zlib_Buffer_Size> chunk{};
    while (input.read(chunk.data(), chunk.size()).gcount() > 0) output.write(chunk.data(), input.gcount());
    // Meeting the end of the input sets its fail bit on a good copy too, so only bad() counts as a
    // read error.
    if (!output.flush() || input.bad()) throw Error("A stream could not be copied");
}

std::string GetStringByGZIPData(ByteView zipData) { return DecodeText(zipData); }

}  // namespace banyox::ZlibHelper
