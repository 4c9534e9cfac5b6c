// An in-memory byte stream with typed, little-endian reads and writes, for binary records.
#pragma once

#include <bit>
#include <optional>
#include <string>

#include "framework/foundation/binary/bytes.h"

namespace banyox {

// Reading never fails: bytes past the end read as zero.
class BinaryMemoryStream {
public:
    // Empty; grows as it is written.
    BinaryMemoryStream() = default;
    // Reads and overwrites the caller's bytes in place. A write past their end throws.
    explicit BinaryMemoryStream(std::span<std::uint8_t> buffer) : borrowed_(buffer) {}

    ByteView Data() const { return borrowed_ ? ByteView(*borrowed_) : ByteView(owned_); }
    std::size_t Length() const { return Data().size(); }
    std::size_t Position() const { return position_; }
    // Throws past the end.
    void SetPosition(std::size_t position);

    void WriteByteArray(ByteView value);
    void CombineByteArray(ByteView value1, ByteView value2);
    void WriteShort(std::int16_t value) { WriteUShort(static_cast<std::uint16_t>(value)); }
    void WriteUShort(std::uint16_t value) { WriteNumber(value, sizeof value); }
    void WriteInt(std::int32_t value) { WriteUInt(static_cast<std::uint32_t>(value)); }
    void WriteUInt(std::uint32_t value) { WriteNumber(value, sizeof value); }
    void WriteLong(std::int64_t value) { WriteULong(static_cast<std::uint64_t>(value)); }
    void WriteULong(std::uint64_t value) { WriteNumber(value, sizeof value); }
    void WriteFloat(float value) { WriteUInt(std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { WriteULong(std::bit_cast<std::uint64_t>(value)); }
    void WriteBool(bool value) { WriteNumber(value ? 1 : 0, 1); }
    // A 16-bit length, then the bytes. Throws, writing nothing, when there are more than 65535.
    void WriteUTF8String(std::string_view str);

    std::int16_t ReadShort() { return static_cast<std::int16_t>(ReadUShort()); }
    std::uint16_t ReadUShort() { return static_cast<std::uint16_t>(ReadNumber(sizeof(std::uint16_t))); }
    std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadUInt()); }
    std::uint32_t ReadUInt() { return static_cast<std::uint32_t>(ReadNumber(sizeof(std::uint32_t))); }
    std::int64_t ReadLong() { return static_cast<std::int64_t>(ReadULong()); }
    std::uint64_t ReadULong() { return ReadNumber(sizeof(std::uint64_t)); }
    float ReadFloat() { return std::bit_cast<float>(ReadUInt()); }
    double ReadDouble() { return std::bit_cast<double>(ReadULong()); }
    bool ReadBool() { return ReadNumber(1) == 1; }
    std::string ReadUTF8String();

private:
    void WriteNumber(std::uint64_t value, std::size_t size);
    std::uint64_t ReadNumber(std::size_t size);
    std::uint8_t ReadByte();

    Bytes owned_;
    std::optional<std::span<std::uint8_t>> borrowed_;
    std::size_t position_ = 0;
};

}  // namespace banyox
