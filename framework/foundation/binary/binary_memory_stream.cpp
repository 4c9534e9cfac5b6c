/*
 * Moves typed values to and from bytes at a single cursor, in a buffer of its own or in a borrowed
 * one. Writes all end in `WriteByteArray`, which checks the space and advances; reads all end in
 * `ReadByte`. As both share the position, reading back what was written needs `SetPosition` first.
 */
#include "framework/foundation/binary/binary_memory_stream.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>

#include "framework/foundation/text/text_encoding.h"
#include "platform/base/prelude.h"

namespace banyox {

void BinaryMemoryStream::SetPosition(std::size_t position) {
    if (position > Length()) throw Error(Format("Position {0} is past the end of the stream", position));
    position_ = position;
}

void BinaryMemoryStream::WriteByteArray(ByteView value) {
    const std::size_t end = position_ + value.size();
    // Grows only by what is lacking, so overwriting in the middle keeps the bytes after it.
    if (end > Length()) {
        if (borrowed_) throw Error("A stream over a given array cannot grow");
        owned_.resize(end);
    }
    std::ranges::copy(value, (borrowed_ ? borrowed_->data() : owned_.data()) + position_);
    position_ = end;
}

void BinaryMemoryStream::CombineByteArray(ByteView value1, ByteView value2) {
    WriteByteArray(value1);
    WriteByteArray(value2);
}

void BinaryMemoryStream::WriteUTF8String(std::string_view str) {
    if (str.size() > std::numeric_limits<std::uint16_t>::max()) throw Error("String out of range");
    WriteUShort(static_cast<std::uint16_t>(str.size()));
    WriteByteArray(AsBytes(str));
}

std::string BinaryMemoryStream::ReadUTF8String() {
    // A length beyond the remaining data still gives that many bytes, the missing ones zero.
    Bytes bytes(ReadUShort());
    std::ranges::generate(bytes, [this] { return ReadByte(); });
    return DecodeText(bytes);
}

void BinaryMemoryStream::WriteNumber(std::uint64_t value, std::size_t size) {
    std::array<std::uint8_t, sizeof value> bytes{};
    // Lowest byte first: 0x1234 with a size of 2 is written as 34 12.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(value >> (CHAR_BIT * i));
    WriteByteArray(ByteView(bytes).first(size));
}

std::uint64_t BinaryMemoryStream::ReadNumber(std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{ReadByte()} << (CHAR_BIT * i);
    return value;
}

std::uint8_t BinaryMemoryStream::ReadByte() { return position_ < Length() ? Data()[position_++] : 0; }

}  // namespace banyox
