// A protocol message as it goes over the WebSocket: plain JSON text on a secure socket, otherwise this envelope:
//
//   1 byte    N = (length of the message's type + length of the package id) modulo 256
//   N bytes   random digits and lower-case letters
//   the rest  the JSON text, through AESEncryptUtil
#pragma once

#include <string>

#include "framework/foundation/binary/bytes.h"
#include "platform/base/prelude.h"

namespace banyox {

class BaseC2SJsonProto;

namespace JsonEncryptUtil {

inline constexpr size_t msgFirstLength = 1;

// Stands for a message's registered class: it writes a message of that class.
using ProtoWriter = Json (*)(const BaseC2SJsonProto&);

std::string NoEncryptJsonProto(const BaseC2SJsonProto& jsonProtoMsg, ProtoWriter type);
Bytes EncryptJsonProto(const BaseC2SJsonProto& jsonProtoMsg, ProtoWriter type);
// `protoLength` is the length of the message's type.
Bytes Encrypt(int protoLength, std::string_view json);

// The JSON text. Throws on an envelope that is cut short or does not end in whole cipher blocks.
std::string Decrypt(ByteView data);
inline std::string DecryptJsonProto(ByteView data) { return Decrypt(data); }

std::string GetRandomChars(int length);

}  // namespace JsonEncryptUtil
}  // namespace banyox
