/*
 * Checks the ciphers, encodings and digests against published vectors or fixed results, then the
 * message envelope built on top of AES. The helpers turn hex digits into bytes or strings, since
 * the AES functions take text and the DES functions take bytes. The envelope test also depends on
 * static application settings, which it fills in before encrypting.
 */
#include <gmock/gmock.h>

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_project_info.h"
#include "framework/foundation/binary/bytes_util.h"
#include "framework/foundation/crypto/base64_encode_util.h"
#include "framework/foundation/crypto/json_encrypt_util.h"
#include "framework/foundation/crypto/md5_encrypt_util.h"
#include "framework/foundation/crypto/rsa_encrypt_util.h"
#include "framework/foundation/crypto/symmetric_ciphers.h"
#include "framework/net/messages/json_proto.h"
#include "platform/base/build_settings.h"

namespace banyox {
namespace {

using namespace Base64EncodeUtil;
using platform::ToBytes;
using testing::StartsWith;

// Sixteen characters each, the key size of AES-128 and the block size of AES.
constexpr char kKey[] = "0123456789abcdef";
constexpr char kIv[] = "fedcba9876543210";

Bytes Hex(std::string_view digits) {
    Bytes bytes;
    // Converts two digits at a time, because the description parser reads an unbroken run of
    // digits as one number.
    for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(BytesUtil::GetBytesByHexDesc(digits.substr(i, 2))[0]);
    return bytes;
}
std::string HexText(std::string_view digits) { return std::string(AsText(Hex(digits))); }

// NIST SP 800-38A, F.2.1.
TEST(Aes, MatchesTheStandardsVector) {
    // The text fills exactly two blocks, so no padding is added and the result can match the
    // standard's.
    EXPECT_EQ(AESEncryptUtil::Encrypt(HexText("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"),
                                      HexText("2b7e151628aed2a6abf7158809cf4f3c"),
                                      HexText("000102030405060708090a0b0c0d0e0f")),
              Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
}

// From `openssl enc -aes-128-cbc -nopad`, given the text and its zero padding.
TEST(Aes, PadsWithZerosAndCutsAtTheFirst) {
    const Bytes expected = Hex("7e00d561840896101b8c6fe9d0bc693a5d9da254fa42cd907f9f4cc4fd07efca");
    // The "é" takes two bytes, which makes 18; zeros fill the text up to 32. An empty text gets no
    // block at all.
    EXPECT_EQ(AESEncryptUtil::Encrypt("Eighteen bytes: é", kKey, kIv), expected);
    EXPECT_EQ(AESEncryptUtil::Decrypt(expected, kKey, kIv), "Eighteen bytes: é");
    EXPECT_TRUE(AESEncryptUtil::Encrypt("", kKey, kIv).empty());

    // The length is given because a plain literal would end at its first zero. A text that begins
    // with zero is not cut, and all 16 bytes of the block come back.
    const std::string leadingNul("\0a", 2);
    EXPECT_EQ(AESEncryptUtil::Decrypt(AESEncryptUtil::Encrypt(leadingNul, kKey, kIv), kKey, kIv).size(), 16u);
    // Seventeen bytes are not a whole number of blocks.
    EXPECT_THROW(AESEncryptUtil::Decrypt(Bytes(17), kKey, kIv), Error);
    EXPECT_THROW(AESEncryptUtil::Encrypt("text", "short", kIv), Error);
    EXPECT_THROW(AESEncryptUtil::Encrypt("text", kKey, "short"), Error);
}

// FIPS 81, table C1, followed by one block of padding.
TEST(Des, MatchesTheStandardsVector) {
    const Bytes key = Hex("0123456789abcdef"), iv = Hex("1234567890abcdef"),
                plain = ToBytes("Now is the time for all ");
    const Bytes cipher = DESEncryptUtil::Encrypt(plain, key, iv);
    // The 24 bytes fill three blocks, yet a fourth is added for padding. The standard's vector has
    // no such block, so just the first 24 bytes are compared.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 24), Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    EXPECT_EQ(DESEncryptUtil::Decrypt(cipher, key, iv), plain);
    // The second argument is the key, so this decrypts with the wrong one and must throw, not
    // return garbage.
    EXPECT_THROW(DESEncryptUtil::Decrypt(cipher, iv, iv), Error);
}

// RFC 4648, section 10.
TEST(Base64, MatchesTheStandardsVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), plain);
    }
    // Line breaks are skipped, even between groups.
    EXPECT_EQ(Base64Decode("Zm9v\r\nYg==\n"), "foob");
    EXPECT_EQ(Base64Encode(TextEncoding::Utf16LittleEndian, "é"), "6QA=");
    EXPECT_EQ(Base64Decode(TextEncoding::Utf16LittleEndian, "6QA="), "é");
    // Covers missing padding, misplaced padding, data after the padding, and characters outside
    // the standard alphabet, including the URL-style dash.
    for (const char* bad : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_THROW(Base64DecodeBytes(bad), Error) << bad;
}

// RFC 1321, appendix A.5.
TEST(Md5, IsUpperCaseForTextsAndLowerCaseForFiles) {
    const std::string file = platform::Folders::Data() / "abc";
    // Runs before the file is written, so it meets a missing file.
    EXPECT_THAT([&] { MD5EncryptUtil::GetFileMD5(file); },
                testing::ThrowsMessage<Error>(StartsWith("GetFileMD5 fail error: ")));
    platform::WriteFile(file, "abc");
    EXPECT_EQ(MD5EncryptUtil::GetFileMD5(file), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5EncryptUtil::GetStringMD5("a"), "0CC175B9C0F1B6A831C399E269772661");
    // An empty text has no digest here, although MD5 defines one.
    EXPECT_EQ(MD5EncryptUtil::GetStringMD5(""), std::nullopt);
}

TEST(Rsa, OnlyThePrivateHalfDecrypts) {
    std::string privateKey, publicKey;
    RSAEncryptUtil::GenerateKey(privateKey, publicKey);
    EXPECT_THAT(publicKey, testing::EndsWith("</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"));

    const Bytes cipher = RSAEncryptUtil::Encrypt(ToBytes("a secret"), publicKey);
    EXPECT_EQ(RSAEncryptUtil::Decrypt(cipher, privateKey), ToBytes("a secret"));
    EXPECT_THROW(RSAEncryptUtil::Decrypt(cipher, publicKey), Error);
    // Data too long for the key is refused and not split into pieces.
    EXPECT_THROW(RSAEncryptUtil::Encrypt(Bytes(250), publicKey), Error);
}

TEST(Xor, RepeatsTheBuildsKey) {
    // XOR with zero gives the key itself, so a zero buffer one byte longer than the key shows it
    // starting over.
    Bytes buffer(13);
    const std::string key = platform::build_settings::kXorKey;
    EXPECT_EQ(XorEncryptUtil::EncryptString(buffer), key + key[0]);
    // EncryptString has changed the buffer in place, so a second pass with the same key restores
    // the zeros.
    EXPECT_EQ(XorEncryptUtil::Decrypt(buffer), Bytes(13));
}

TEST(Envelope, IsALengthByteThenFillerThenCiphertext) {
    AppProjectInfo_Frame::AESKey = kKey;
    AppProjectInfo_Frame::AESIVector = kIv;
    AppConst::PackageName = std::string(19, 'p');
    const auto write = [](const BaseC2SJsonProto& message) -> Json { return Json::Object{{"type", message.type}}; };
    const std::string json = R"({"type":"C2S_heartbeat"})";

    const Bytes envelope = JsonEncryptUtil::EncryptJsonProto(BaseC2SJsonProto("C2S_heartbeat"), write);
    // The filler is as long as the package name and the message type together: 19 + 13 = 32. The
    // ciphertext therefore starts at byte 33.
    ASSERT_EQ(envelope[0], 32);
    EXPECT_THAT(std::string(AsText(envelope).substr(1, 32)), testing::MatchesRegex("[0-9a-z]{32}"));
    EXPECT_EQ(Bytes(envelope.begin() + 33, envelope.end()), AESEncryptUtil::Encrypt(json, kKey, kIv));

    // The length must fit in one byte, so it is taken modulo 256: 236 + 19 is 255, 237 + 19 wraps
    // to 0, and 281 + 19 = 300 gives 44. Decrypting relies on that byte alone to find the
    // ciphertext.
    for (const auto& [typeLength, filler] : {std::pair{236, 255}, {237, 0}, {281, 44}}) {
        const Bytes wrapped = JsonEncryptUtil::Encrypt(typeLength, json);
        EXPECT_EQ(wrapped[0], filler);
        EXPECT_EQ(JsonEncryptUtil::DecryptJsonProto(wrapped), json);
    }
    // No length byte at all, a filler one byte short, and a ciphertext of 7 bytes, which is less
    // than a block.
    for (const size_t length : {0, 32, 40})
        EXPECT_THROW(JsonEncryptUtil::Decrypt(ByteView(envelope).first(length)), Error);
}

}  // namespace
}  // namespace banyox
