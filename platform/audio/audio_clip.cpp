/*
 * Reads just enough of a WAV file to know its rate and length, and keeps the whole file for the
 * device to decode. The constructor looks up the "fmt " and "data" chunks with Chunk, which walks
 * the file from the first chunk on; a failure at any step throws, so a finished clip has a
 * positive frequency.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>

#include "platform/assets/asset_catalog.h"
#include "platform/base/error.h"
#include "platform/base/format.h"

namespace platform {
namespace {

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kIdSize = 4;
constexpr size_t kFrequencyOffset = 4;
constexpr size_t kSampleSizeOffset = 12;

// Goes from the last byte to the first, which ends up lowest: the bytes 44 AC 00 00 give 0xAC44,
// or 44100.
uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) throw Error("The sound is cut short");
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

std::string_view Chunk(std::string_view file, std::string_view id) {
    for (size_t at = kFileHeaderSize; at < file.size();) {
        const size_t size = LittleEndian(file, at + kIdSize, sizeof(uint32_t));
        // LittleEndian has already proved that the chunk's header is there, so this cannot start
        // past the end. A body that is too long is clipped, which the next check notices.
        const std::string_view body = file.substr(at + kChunkHeaderSize, size);
        if (body.size() < size) throw Error("The sound is cut short");
        if (file.substr(at, kIdSize) == id) return body;
        // A body of odd size is followed by a pad byte that its size leaves out: 5 bytes move on
        // by 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    throw Error(Format("The sound has no \"{0}\" chunk", id));
}

}  // namespace

AudioClip::AudioClip(std::string waveFile) : waveFile_(std::move(waveFile)) {
    if (!waveFile_.starts_with("RIFF")) throw Error("Not a WAV file");
    const std::string_view format = Chunk(waveFile_, "fmt ");
    const uint32_t sampleSize = LittleEndian(format, kSampleSizeOffset, sizeof(uint16_t));
    frequency_ = static_cast<int>(LittleEndian(format, kFrequencyOffset, sizeof(uint32_t)));
    // Both are divisors, here and in Length(). A rate too large for an int comes out negative and
    // is refused too.
    if (frequency_ <= 0 || sampleSize == 0) throw Error("The sound's format is invalid");
    // The divisor covers one sample of all channels together, so 176400 bytes at 4 each are 44100
    // samples.
    samples_ = static_cast<int>(Chunk(waveFile_, "data").size() / sampleSize);
}

std::shared_ptr<Asset> AudioClip::Load(const AssetSource& source) { return std::make_shared<AudioClip>(source.Read()); }

}  // namespace platform
