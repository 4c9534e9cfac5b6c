/*
 * Provides the device that sounds nothing: its Start ignores the clip and returns a null voice, so
 * callers must check the voice before using it.
 */
#include "platform/audio/audio_device.h"

namespace platform {
namespace {

class SilentAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> Start(const std::shared_ptr<const AudioClip>&, float, bool) override { return nullptr; }
    bool IsSilent() const override { return true; }
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSilentAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

}  // namespace platform
