/*
 * Plays sound through a looping music source, a single effect source and a pool that grows on
 * demand. Playing by name goes through LoadInto, which finds the clip and sets it on the source;
 * the caller then starts it if the matching switch is on. Init must run before the playing
 * methods, because it creates the sources they use.
 */
#include "framework/resources/media/audio_mgr.h"

#include "framework/core/scene/scene_mgr.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/resources/loaders/asset_loader.h"
#include "framework/resources/res_mgr.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/stage.h"

namespace banyox {
namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::ui::Stage;

// These keys find the saved switches; under a changed key the switch would read as its default,
// on.
constexpr char kMusicKey[] = "AudioMgr_isOpenBGM";
constexpr char kEffectKey[] = "AudioMgr_isOpenEffect";
constexpr char kButtonSound[] = "ui_ButtonDefault";

std::string PathOf(std::string_view name) { return AudioMgr::ResourceDir + std::string(name); }
bool Holds(const AudioSource& source, std::string_view name) { return source.Clip() && source.Clip()->Name() == name; }

}  // namespace

void AudioMgr::Init() {
    Owner().AddComponent<platform::AudioListener>();
    m_bgmSource = Owner().AddComponent<AudioSource>();
    m_bgmSource->loop = true;
    m_effectSource = Owner().AddComponent<AudioSource>();
    dynamicEffectSourcesGo = SceneObject::Create("DynamicAudioSource", &Owner());
    InitAudioMode();
}

void AudioMgr::InitAudioMode() {
    isOpenBGM = PrefsUtil::ReadBool(kMusicKey, true);
    isOpenEffect = PrefsUtil::ReadBool(kEffectKey, true);
    Stage::Instance().soundVolume = isOpenEffect ? 1 : 0;
}

void AudioMgr::InitPermanentAudioClip() {
    const ResMgr& resources = ResMgr::Instance();
    for (const auto& [path, kind] : resources.GetPermanentAssets()) {
        // GetInCache throws for a path that is not cached, so the permanent assets must have been
        // loaded first. One that failed to load is kept as null.
        if (kind == UAssetType::AudioClip) audioClipCacheDict[path] = resources.GetInCache<AudioClip>(path);
    }
}

void AudioMgr::InitDefaultButtonSound(std::string_view btnSound) {
    // If the clip is missing, the stage keeps the button sound it had.
    if (auto clip = ResMgr::Loader().SyncLoadAudioClip(PathOf(btnSound.empty() ? kButtonSound : btnSound)))
        Stage::Instance().buttonSound = std::move(clip);
}

void AudioMgr::SetIsOpenBGM(bool isOpen) {
    PrefsUtil::WriteBool(kMusicKey, isOpenBGM = isOpen);
    // The choice is saved first, so it is kept even when the music source does not exist yet.
    if (!m_bgmSource) return;
    m_bgmSource->SetEnabled(isOpen);
    // Playing here also starts music that PlayBGM set while the switch was off.
    isOpen ? m_bgmSource->Play() : m_bgmSource->Pause();
}

void AudioMgr::SetIsOpenEffect(bool isOpen) { PrefsUtil::WriteBool(kEffectKey, isOpenEffect = isOpen); }

float AudioMgr::BgmVolume() const { return m_bgmSource->Volume(); }
void AudioMgr::SetBgmVolume(float volume) { m_bgmSource->SetVolume(volume); }
float AudioMgr::EffectVolume() const { return m_effectSource->Volume(); }
void AudioMgr::SetEffectVolume(float volume) { m_effectSource->SetVolume(volume); }

bool AudioMgr::LoadInto(AudioSource& source, std::string_view name) const {
    if (name.empty()) return false;
    std::shared_ptr<AudioClip> clip = source.Clip();
    // A clip the source already holds is reused without a lookup. Otherwise "ui_ButtonDefault" is
    // looked up as "Audio/ui_ButtonDefault", first among the permanent clips and then through the
    // current scene's loader, which caches it.
    if (!Holds(source, name)) {
        const std::string path = PathOf(name);
        const auto* permanent = audioClipCacheDict.Find(path);
        // A permanent entry that is null counts as found, so it gives no clip and is not loaded
        // again.
        clip = permanent ? *permanent
                         : SceneMgr::Instance().GetCurrLoader().GetCache<AudioClip>(path, UAssetType::AudioClip);
    }
    if (clip) source.SetClip(clip);
    return clip != nullptr;
}

void AudioMgr::PlayBGM(std::string_view name) {
    // The switch is tested last, so the clip is set even while music is off.
    if (!Holds(*m_bgmSource, name) && LoadInto(*m_bgmSource, name) && isOpenBGM) m_bgmSource->Play();
}

AudioSource& AudioMgr::NewAudioSource() {
    // Created once; each later call hands out the same source, so its users share it.
    if (!newSource) newSource = Owner().AddComponent<AudioSource>();
    return *newSource;
}

void AudioMgr::PlayOnceEffect(AudioSource& source, std::string_view name, bool isLoop) {
    if (!isOpenEffect || !LoadInto(source, name)) return;
    source.loop = isLoop;
    source.Play();
}

void AudioMgr::PlayFullOnceEffect(AudioSource& source, std::string_view name) {
    if (!source.IsPlaying()) PlayOnceEffect(source, name);
}

// With the clip gone, Holds is false for the old name, so PlayBGM can start the same music again
// after StopBGM.
void AudioMgr::StopOnceEffect(AudioSource& source) { source.SetClip(nullptr); }
void AudioMgr::PauseOnceEffect() { m_effectSource->Pause(); }

void AudioMgr::ContinuousOnceEffect() {
    if (isOpenEffect) m_effectSource->Play();
}

void AudioMgr::PlayUIAudio() { PlayOnceEffect(kButtonSound); }

AudioSource& AudioMgr::FreeDynamicSource() {
    for (const Handle<AudioSource>& source : dynamicEffectSources) {
        // The first idle source is reused. If three sources exist and all are playing, a fourth is
        // added and stays in the pool.
        if (!source->IsPlaying()) return *source;
    }
    return *dynamicEffectSources.emplace_back(dynamicEffectSourcesGo->AddComponent<AudioSource>());
}

void AudioMgr::PlayDynamicEffect(std::string_view name, float delay) {
    // Tested before a source is taken, so a request that cannot play does not enlarge the pool.
    if (!isOpenEffect || name.empty()) return;
    AudioSource& source = FreeDynamicSource();
    if (LoadInto(source, name)) delay != 0 ? source.PlayDelayed(delay) : source.Play();
}

}  // namespace banyox
