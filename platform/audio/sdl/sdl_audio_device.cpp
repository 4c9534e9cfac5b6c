#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/base/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kEndless = -1;

// The open output, shared with the voices so that it closes after the last of them.
struct Mixer {
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
    };

    ~Mixer() {
        converted.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The clip in the output's format, converted on first use.
    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
        std::erase_if(converted, [](const Converted& entry) { return entry.clip.expired(); });
        for (const Converted& entry : converted) {
            if (entry.clip.lock() == clip) return entry.chunk.get();
        }
        const std::string& wave = clip->WaveFile();
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), SDL_TRUE);
        converted.push_back({clip, {chunk, Mix_FreeChunk}});
        return chunk;
    }

    std::vector<Converted> converted;
    // A channel whose sound has ended is reused; the count tells its old voice that it is no longer its own.
    std::array<std::uint32_t, kChannelCount> uses{};
};

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class SdlVoice final : public Voice {
public:
    SdlVoice(std::shared_ptr<Mixer> mixer, std::shared_ptr<const AudioClip> clip, int channel)
        : mixer_(std::move(mixer)), clip_(std::move(clip)), channel_(channel), use_(++mixer_->uses.at(channel)) {}

    ~SdlVoice() override {
        if (OwnsChannel()) Mix_HaltChannel(channel_);
    }

    void SetVolume(float volume) override {
        if (OwnsChannel()) Mix_Volume(channel_, MixerVolume(volume));
    }

    void SetPaused(bool paused) override {
        if (OwnsChannel()) (paused ? Mix_Pause : Mix_Resume)(channel_);
    }

private:
    bool OwnsChannel() const { return mixer_->uses.at(channel_) == use_; }

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<const AudioClip> clip_;
    int channel_;
    std::uint32_t use_;
};

class SdlAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = mixer_->ChunkOf(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return nullptr;
        // The volume goes first, or a muted sound would be heard for one buffer.
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? kEndless : 0) < 0) return nullptr;
        return std::make_unique<SdlVoice>(mixer_, clip, channel);
    }

private:
    std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>();
};

// ALSA prints its complaints to the terminal, such as a missing card while SDL looks for a device. Its handler is
// turned to the log, as information. SDL loads the library by name when it tries ALSA; this reaches the same copy,
// and leaves it loaded.
using AlsaMessageHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                    ...);

[[gnu::format(printf, 5, 6)]] void LogAlsaMessage(const char* file, int line, const char* function, int error,
                                                  const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    std::string message =
        std::string("[Audio]ALSA ") + file + ":" + std::to_string(line) + " " + function + ": " + text.data();
    if (error != 0) message += ": " + std::generic_category().message(std::abs(error));
    Log::Info(message);
}

void SendAlsaMessagesToTheLog() {
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaMessageHandler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&LogAlsaMessage);
}

bool OpenMixer() {
    SendAlsaMessagesToTheLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    return true;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    if (OpenMixer()) return std::make_unique<SdlAudioDevice>();
    Log::Warning(std::string("No sound device, so the game runs silent: ") + SDL_GetError());
    return MakeSilentAudioDevice();
}

}  // namespace platform
