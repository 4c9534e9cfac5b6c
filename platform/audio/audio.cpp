/*
 * Both functions go through one service object whose device starts as the silent one, so Device()
 * can be dereferenced before any Attach.
 */
#include "platform/audio/audio.h"

#include "platform/scene/engine.h"

namespace platform {
namespace {

struct AudioOutput final : Object {
    std::unique_ptr<AudioDevice> device = MakeSilentAudioDevice();
};

}  // namespace

void Audio::Attach(std::unique_ptr<AudioDevice> device) { Service<AudioOutput>().device = std::move(device); }

AudioDevice& Audio::Device() { return *Service<AudioOutput>().device; }

}  // namespace platform
