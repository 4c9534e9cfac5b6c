// Plays one clip at a time. It keeps time by the frame clock, so it starts and ends alike with or without a device.
#pragma once

#include <memory>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"

namespace platform {

// Marks where the player's ears are. Sounds have no position, so it changes nothing.
class AudioListener : public Component {};

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Stops whatever is playing or paused.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // Goes on after a pause; otherwise starts from the beginning. A disabled source plays nothing.
    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();

    // Also while it waits out a delay.
    bool IsPlaying() const;
    // The position in the clip.
    int TimeSamples() const;

    bool loop = false;  // Read when playing starts.

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool isPaused) override;
    void CopySettingsFrom(const Component& original) override;

private:
    struct Playback {
        double startsAt = 0;
        bool loops = false;
        std::optional<double> pausedAt;
        bool isSounding = false;
        bool waitsForApplication = false;
        std::unique_ptr<Voice> voice;
    };

    double Elapsed() const;
    void Resume();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    std::optional<Playback> playback_;
};

}  // namespace platform
