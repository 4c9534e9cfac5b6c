// The sound output. It only makes noise: what is playing, and how far it has come, is kept by each
// AudioSource, so the game behaves the same with any device or none.
#pragma once

#include <memory>

namespace platform {

class AudioClip;

// One sounding of a clip. Dropping it stops the sound. It may outlive its device.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Null when the clip cannot be sounded.
    virtual std::unique_ptr<Voice> Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    // Whether this device sounds nothing at all.
    virtual bool IsSilent() const { return false; }
};

std::unique_ptr<AudioDevice> MakeSilentAudioDevice();

// The machine's default output, or the silent device when it has none. The sound library's own messages while it
// looks for one go to the log as information, not to the terminal.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace platform
