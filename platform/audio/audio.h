// Where sounds go. Until the program attaches a device the game is silent, which is how tests and the driver run.
#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

namespace platform {

class Audio {
public:
    // Audio::Attach(OpenAudioDevice())
    static void Attach(std::unique_ptr<AudioDevice> device);
    static AudioDevice& Device();
};

}  // namespace platform
