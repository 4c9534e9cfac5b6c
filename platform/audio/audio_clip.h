// A sound: a whole WAV file held in memory.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"

namespace platform {

struct AssetSource;

class AudioClip : public Asset {
public:
    // Throws when the file is not a complete WAV.
    explicit AudioClip(std::string waveFile);

    static std::shared_ptr<Asset> Load(const AssetSource& source);

    // Samples a second, and samples in all, of one channel.
    int Frequency() const { return frequency_; }
    int Samples() const { return samples_; }
    float Length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    const std::string& WaveFile() const { return waveFile_; }

private:
    std::string waveFile_;
    int frequency_ = 0;
    int samples_ = 0;
};

}  // namespace platform
