#include "platform/audio/audio.h"

#include <algorithm>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// The device runs a little behind the frame clock, and dropping a voice early would clip its tail.
constexpr double kTailSeconds = 0.5;

struct AudioOutput final : Object {
    struct OneShot {
        std::unique_ptr<Voice> voice;
        double endsAt;
    };

    std::unique_ptr<AudioDevice> device = MakeSilentAudioDevice();
    std::vector<OneShot> oneShots;
};

}  // namespace

void Audio::Attach(std::unique_ptr<AudioDevice> device) { Service<AudioOutput>().device = std::move(device); }

AudioDevice& Audio::Device() { return *Service<AudioOutput>().device; }

void Audio::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip || volume <= 0) return;
    const double now = Time::UnscaledNow();
    auto& oneShots = Service<AudioOutput>().oneShots;
    std::erase_if(oneShots, [now](const AudioOutput::OneShot& shot) { return shot.endsAt < now; });
    oneShots.push_back({Device().Start(clip, std::min(volume, 1.f), false), now + clip->Length() + kTailSeconds});
}

}  // namespace platform
