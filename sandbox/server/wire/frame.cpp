#include "sandbox/server/wire/frame.h"

#include <cstdint>

#include "platform/base/error.h"
#include "platform/base/random.h"
#include "sandbox/server/wire/codecs.h"

namespace sandbox {
namespace {

constexpr std::string_view kPackageId = "com.ostrelle.tarvok";

}  // namespace

Frame PackFrame(std::string_view type, std::string json, bool isSecure) {
    if (isSecure) return {.bytes = std::move(json), .isText = true};

    const auto fillerSize = static_cast<std::uint8_t>(type.size() + kPackageId.size());
    const std::string filler = platform::Random::SecureHex(fillerSize).substr(fillerSize);
    return {.bytes = static_cast<char>(fillerSize) + filler + Encrypt(json), .isText = false};
}

std::string UnpackFrame(const Frame& frame, bool isSecure) {
    if (frame.isText != isSecure) throw platform::Error("The frame is of the wrong kind for this socket");
    if (isSecure) return frame.bytes;

    const std::string_view envelope = frame.bytes;
    const std::size_t headerSize = 1u + (envelope.empty() ? 0u : static_cast<std::uint8_t>(envelope.front()));
    if (envelope.size() < headerSize) throw platform::Error("The envelope is cut short");
    return Decrypt(envelope.substr(headerSize));
}

}  // namespace sandbox
