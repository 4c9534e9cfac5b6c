/*
 * Pins down the byte layout of the memory stream, the text descriptions of byte arrays, and the
 * flag and mask helpers. Values are written and compared byte for byte, then read back from the
 * same stream. Several checks look at the state left after a refused call.
 */
#include <gmock/gmock.h>

#include "framework/foundation/binary/binary_memory_stream.h"
#include "framework/foundation/binary/bit_flags.h"
#include "framework/foundation/binary/bytes_util.h"
#include "platform/base/prelude.h"

namespace banyox {
namespace {

TEST(BinaryMemoryStream, WritesLittleEndianAndReadsZerosPastTheEnd) {
    BinaryMemoryStream stream;
    stream.WriteShort(-2);
    stream.WriteFloat(1);
    // The prefix counts UTF-8 bytes and not characters, so "aé" is stored with length 3.
    stream.WriteUTF8String("aé");
    stream.WriteLong(-3);
    // The prefix has two bytes and ends at 65535. The refused text leaves nothing behind in the
    // stream.
    EXPECT_THROW(stream.WriteUTF8String(std::string(65536, 'x')), Error);
    stream.CombineByteArray(Bytes{2, 1}, Bytes{1});
    EXPECT_EQ(BytesUtil::GetHexDesc(stream.Data()),
              "FE FF 00 00 80 3F 03 00 61 C3 A9 FD FF FF FF FF FF FF FF 02 01 01");

    stream.SetPosition(0);
    EXPECT_EQ(stream.ReadShort(), -2);
    EXPECT_EQ(stream.ReadFloat(), 1);
    EXPECT_EQ(stream.ReadUTF8String(), "aé");
    EXPECT_EQ(stream.ReadLong(), -3);
    EXPECT_FALSE(stream.ReadBool());
    // Two bytes remain, 01 01; the missing upper ones read as zero, and the position stops at the
    // end.
    EXPECT_EQ(stream.ReadInt(), 0x0101);
    EXPECT_EQ(stream.Position(), stream.Length());
}

TEST(BinaryMemoryStream, OverAnArrayCannotGrow) {
    Bytes array(5, 9);
    BinaryMemoryStream stream(array);
    stream.WriteInt(1);
    // One byte is left and two are needed. The write fails as a whole, so the last byte is still
    // 9.
    EXPECT_THROW(stream.WriteShort(1), Error);
    EXPECT_EQ(array, (Bytes{1, 0, 0, 0, 9}));
}

TEST(BytesUtil, ReadsDescriptionsBack) {
    for (const Bytes& bytes : {Bytes(), Bytes{0, 10, 255}, Bytes(300, 7)}) {
        EXPECT_EQ(BytesUtil::GetBytesByHexDesc(BytesUtil::GetHexDesc(bytes)), bytes);
        EXPECT_EQ(BytesUtil::GetBytesByByteDesc(BytesUtil::GetByteDesc(bytes)), bytes);
    }
    // 0x1FF and -1 share their low eight bits, 255, and the two texts give equal bytes.
    EXPECT_EQ(BytesUtil::GetBytesByHexDesc("1FF"), BytesUtil::GetBytesByByteDesc("-1"));
    for (const char* bad : {"1  2", " 1", "1 ", "1F"}) EXPECT_THROW(BytesUtil::GetBytesByByteDesc(bad), Error) << bad;
    // 0xC3 opens a two-byte character that 'a' cannot continue, so it alone is replaced.
    EXPECT_EQ(BytesUtil::Bytes2String(Bytes{0xC3, 'a'}), "\uFFFDa");
}

TEST(Bits, AnyBitCountsAndTheMaskIsBounded) {
    BitFieldFlags flags(5);
    // 5 is 101 and 6 is 110 in binary: one shared bit is enough. Clearing the bits of 6 from 5
    // then leaves 1.
    EXPECT_TRUE(flags.HasFlag(6));
    EXPECT_EQ(flags.ModifyFlag(true, 6), 1);

    BitMask mask(3, false);
    mask.SetLast(2, true);
    EXPECT_TRUE(mask.HasTrue() && !mask.IsAllTrue());
    // The call throws for a fourth bit, yet the three that exist are true afterwards.
    EXPECT_THROW(mask.SetLast(4, true), Error);
    EXPECT_TRUE(mask.IsAllTrue());
}

}  // namespace
}  // namespace banyox
