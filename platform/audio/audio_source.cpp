/*
 * Works out position and end from startsAt and the unscaled clock; the voice only follows, and may
 * be null. PlayDelayed makes a Playback, OnUpdate starts its voice once it is due, and Stop drops
 * both together. While pausedAt is set, Elapsed() stands still.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/base/time.h"

namespace platform {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Comes first because a playback relies on clip_ being set: IsPlaying and TimeSamples use it
    // unchecked.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (playback_ && playback_->voice) playback_->voice->SetVolume(volume_);
}

void AudioSource::Play() {
    if (playback_ && playback_->pausedAt) return Resume();
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip_ || !IsActiveAndEnabled()) return;
    playback_ = Playback{.startsAt = Time::UnscaledNow() + std::max(seconds, 0.f), .loops = loop};
    // Without a delay the sound starts now, not at the next update.
    OnUpdate();
}

void AudioSource::Pause() {
    // Done before the early return, so that a Pause() during an application pause keeps the sound
    // from resuming with the application.
    if (playback_) playback_->waitsForApplication = false;
    if (!IsPlaying()) return;
    playback_->pausedAt = Time::UnscaledNow();
    if (playback_->voice) playback_->voice->SetPaused(true);
}

void AudioSource::Resume() {
    // Shifts the start by the time spent paused: started at 10, paused at 12 and resumed at 20, it
    // becomes 18, and Elapsed() is still 2.
    playback_->startsAt += Time::UnscaledNow() - *playback_->pausedAt;
    playback_->pausedAt.reset();
    playback_->waitsForApplication = false;
    if (playback_->voice) playback_->voice->SetPaused(false);
}

void AudioSource::Stop() { playback_.reset(); }

bool AudioSource::IsPlaying() const {
    return playback_ && !playback_->pausedAt && (playback_->loops || Elapsed() < clip_->Length());
}

int AudioSource::TimeSamples() const {
    if (!playback_ || clip_->Samples() == 0) return 0;
    // Elapsed() is negative during a delay, which counts as position 0.
    const double samples = std::max(Elapsed(), 0.0) * clip_->Frequency();
    if (!playback_->loops && samples >= clip_->Samples()) return 0;
    // A loop wraps round: 2.5 seconds into a clip of 44100 samples at 44100 a second is sample
    // 22050.
    return static_cast<int>(std::fmod(samples, clip_->Samples()));
}

double AudioSource::Elapsed() const { return playback_->pausedAt.value_or(Time::UnscaledNow()) - playback_->startsAt; }

void AudioSource::OnUpdate() {
    if (!playback_ || playback_->isSounding || playback_->pausedAt || Elapsed() < 0) return;
    // The due time may have passed between two updates, so the clock restarts at the moment the
    // voice does.
    playback_->startsAt = Time::UnscaledNow();
    // Set whatever Start returns, so a clip that gives no voice is not tried again at each update.
    playback_->isSounding = true;
    playback_->voice = Audio::Device().Start(clip_, volume_, playback_->loops);
}

void AudioSource::OnApplicationPause(bool isPaused) {
    if (isPaused && IsPlaying()) {
        Pause();
        // Must follow Pause(), which clears it.
        playback_->waitsForApplication = true;
    } else if (!isPaused && playback_ && playback_->waitsForApplication) {
        Resume();
    }
}

void AudioSource::CopySettingsFrom(const Component& original) {
    const auto& source = static_cast<const AudioSource&>(original);
    clip_ = source.clip_;
    volume_ = source.volume_;
    loop = source.loop;
}

}  // namespace platform
