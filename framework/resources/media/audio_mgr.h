// Plays the music, one effect that is driven by hand, and any number of effects that overlap. Clips are named by
// their path under "Audio/". The two switches are kept in the preference store and start on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/base_mgr.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace banyox {

class AudioMgr final : public BaseComponentMgr<AudioMgr> {
public:
    using AudioSource = platform::AudioSource;

    static constexpr const char* ResourceDir = "Audio/";

    void Init() override;
    void InitAudioMode();
    void InitPermanentAudioClip();
    // An empty name means "ui_ButtonDefault".
    void InitDefaultButtonSound(std::string_view btnSound = {});

    bool IsOpenBGM() const { return isOpenBGM; }
    void SetIsOpenBGM(bool isOpen);
    // Effects that are playing go on.
    bool IsOpenEffect() const { return isOpenEffect; }
    void SetIsOpenEffect(bool isOpen);
    float BgmVolume() const;
    void SetBgmVolume(float volume);
    // Of the single effect source only.
    float EffectVolume() const;
    void SetEffectVolume(float volume);

    // Asking for the music that is set already does nothing. With the switch off, it is set and waits.
    void PlayBGM(std::string_view name);
    void StopBGM() { StopOnceEffect(*m_bgmSource); }

    // The single effect source. `PlayFullOnceEffect` lets an effect that is playing finish instead.
    void PlayOnceEffect(std::string_view name, bool isLoop = false) { PlayOnceEffect(*m_effectSource, name, isLoop); }
    void PlayFullOnceEffect(std::string_view name) { PlayFullOnceEffect(*m_effectSource, name); }
    void StopOnceEffect() { StopOnceEffect(*m_effectSource); }
    void PauseOnceEffect();
    void ContinuousOnceEffect();
    void PlayUIAudio();

    // The same on a source of the caller's, such as the one extra source.
    AudioSource& NewAudioSource();
    void PlayOnceEffect(AudioSource& source, std::string_view name, bool isLoop = false);
    void PlayFullOnceEffect(AudioSource& source, std::string_view name);
    void StopOnceEffect(AudioSource& source);

    // On a free source of the pool, after `delay` seconds.
    void PlayDynamicEffect(std::string_view name, float delay = 0);
    void PlayPlayGameAudio(std::string_view name, float delay = 0) { PlayDynamicEffect(name, delay); }

private:
    AudioSource& FreeDynamicSource();
    // Stops the source and gives it that clip. False, and nothing changes, when there is no such clip.
    bool LoadInto(AudioSource& source, std::string_view name) const;

    OrderedMap<std::string, std::shared_ptr<platform::AudioClip>> audioClipCacheDict;
    Handle<SceneObject> dynamicEffectSourcesGo;
    Handle<AudioSource> m_bgmSource;
    Handle<AudioSource> m_effectSource;
    Handle<AudioSource> newSource;
    std::vector<Handle<AudioSource>> dynamicEffectSources;
    bool isOpenBGM = true;
    bool isOpenEffect = true;
};

}  // namespace banyox
