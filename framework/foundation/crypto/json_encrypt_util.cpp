/*
 * Frames a message's JSON text for sending and unwraps it again. EncryptJsonProto chains the
 * writer, the cipher and the framing, while Decrypt needs only the first byte to find where the
 * ciphertext starts.
 */
#include "framework/foundation/crypto/json_encrypt_util.h"

#include "framework/core/app/app_const.h"
#include "framework/foundation/crypto/symmetric_ciphers.h"
#include "framework/foundation/numbers/math_util.h"
#include "framework/net/messages/json_proto.h"

namespace banyox::JsonEncryptUtil {

std::string NoEncryptJsonProto(const BaseC2SJsonProto& jsonProtoMsg, ProtoWriter type) {
    return type(jsonProtoMsg).Dump();
}

Bytes EncryptJsonProto(const BaseC2SJsonProto& jsonProtoMsg, ProtoWriter type) {
    return Encrypt(static_cast<int>(jsonProtoMsg.type.size()), NoEncryptJsonProto(jsonProtoMsg, type));
}

Bytes Encrypt(int protoLength, std::string_view json) {
    const Bytes ciphertext = AESEncryptUtil::Encrypt(json);
    // The cast wraps the sum at 256, so 260 becomes 4. The wrapped value sets both the first byte
    // and the filler's length, which must agree for Decrypt to skip the right amount.
    const auto fillerLength = static_cast<uint8_t>(protoLength + AppConst::PackageName.size());
    Bytes envelope = platform::ToBytes(static_cast<char>(fillerLength) + GetRandomChars(fillerLength));
    envelope.insert(envelope.end(), ciphertext.begin(), ciphertext.end());
    return envelope;
}

std::string Decrypt(ByteView data) {
    // The emptiness test must come first, because the second one reads data[0].
    if (data.empty() || data.size() < msgFirstLength + data[0])
        throw Error(Format("An envelope of {0} bytes is cut short", data.size()));
    return AESEncryptUtil::Decrypt(data.subspan(msgFirstLength + data[0]));
}

std::string GetRandomChars(int length) {
    constexpr std::string_view randomKeys = "0123456789abcdefghijklmnopqrstuvwxyz";
    constexpr int kCount = randomKeys.size();
    // The filler is only for show. Drawn from the game's stream, the timing of the network would change the play.
    platform::RandomStream& stream = MathUtil::ShuffleStream();
    std::string filler;
    // A product above 35 rounds up to 36, one past the last character, and the clamp brings it
    // back to 35.
    for (int i = 0; i < length; ++i)
        filler += randomKeys[MathUtil::ClampMinMax(MathUtil::CeilToInt(stream.Value() * kCount), 0, kCount - 1)];
    return filler;
}

}  // namespace banyox::JsonEncryptUtil
