/*
 * Drives the one shared audio manager with two clips and checks which of its sources play.
 * StartAudio puts the clips in the cache, hands them over as permanent assets and then starts the
 * manager, while Playing reads the result back from the sources under the manager's owner. A
 * stored switch has to be written before StartAudio, since the manager is expected to come up with
 * it already in force.
 */
#include "framework/resources/media/audio_mgr.h"

#include <gmock/gmock.h>

#include "framework/foundation/storage/prefs_util.h"
#include "framework/resources/loaders/asset_loader.h"
#include "framework/resources/res_mgr.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/stage.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

using platform::AudioSource;
using testing::ElementsAre;

constexpr const char* kMusic = "bgm_MainScene";
constexpr const char* kEffect = "WoodExplosion";

// Its clips are permanent, so that it needs no scene.
AudioMgr& StartAudio() {
    AssetTable table;
    for (const char* name : {kMusic, kEffect}) {
        const std::string path = Format("Audio/{0}", name);
        // The assignment adds the row to the table and also yields the kind passed to GetCache, so
        // the table and the cache cannot disagree about a clip.
        ResMgr::Loader().GetCache(path, table[path] = UAssetType::AudioClip);
    }
    ResMgr::Instance().SetPermanentAssets(table);
    AudioMgr& audio = AudioMgr::Instance();
    audio.Init();
    audio.InitPermanentAudioClip();
    return audio;
}

// Whether each source plays: the music, the single effect, then the pool.
std::vector<bool> Playing(const AudioMgr& audio) {
    std::vector<bool> playing;
    audio.Owner().ForEachComponentInChildren<AudioSource>(
        [&](const AudioSource& source) { playing.push_back(source.IsPlaying()); });
    return playing;
}

TEST(AudioMgr, StoredSwitchesSilenceEverythingAndTheMusicWaits) {
    PrefsUtil::WriteBool("AudioMgr_isOpenBGM", false);
    PrefsUtil::WriteBool("AudioMgr_isOpenEffect", false);
    AudioMgr& audio = StartAudio();
    audio.PlayBGM(kMusic);
    audio.PlayOnceEffect(kEffect);
    audio.PlayDynamicEffect(kEffect);
    // Two entries mean that the pool is still empty: a dynamic effect asked for while effects are
    // off adds no source.
    EXPECT_THAT(Playing(audio), ElementsAre(false, false));
    EXPECT_EQ(platform::ui::Stage::Instance().soundVolume, 0);

    audio.SetIsOpenBGM(true);
    // The music asked for while the switch was off starts without a second PlayBGM.
    EXPECT_THAT(Playing(audio), ElementsAre(true, false));
    EXPECT_TRUE(PrefsUtil::ReadBool("AudioMgr_isOpenBGM"));
}

TEST(AudioMgr, APausedEffectGoesOnOnlyWhileEffectsAreOn) {
    AudioMgr& audio = StartAudio();
    audio.PlayOnceEffect(kEffect);
    audio.PauseOnceEffect();
    // Off comes first, to show that a refused attempt to go on leaves the effect paused, so that
    // it can still go on once the switch is on.
    for (const bool isOn : {false, true}) {
        audio.SetIsOpenEffect(isOn);
        audio.ContinuousOnceEffect();
        EXPECT_THAT(Playing(audio), ElementsAre(false, isOn));
    }
}

TEST(AudioMgr, OverlappingEffectsGrowAPoolThatIsThenReused) {
    AudioMgr& audio = StartAudio();
    for (const float delay : {0.f, 0.5f, 0.f}) audio.PlayDynamicEffect(kEffect, delay);
    // Three overlapping calls need three pool sources, and the one delayed by half a second
    // already counts as playing.
    EXPECT_THAT(Playing(audio), ElementsAre(false, false, true, true, true));
    test::RunSeconds(5);
    audio.PlayDynamicEffect(kEffect);
    // The list keeps its five entries: the new effect takes the first pool source, idle again
    // after five seconds, and no sixth is made.
    EXPECT_THAT(Playing(audio), ElementsAre(false, false, true, false, false));
}

TEST(AudioMgr, AFullEffectIsLeftToFinishWhileAPlainOneRestarts) {
    AudioMgr& audio = StartAudio();
    AudioSource& source = audio.NewAudioSource();
    audio.PlayOnceEffect(source, kEffect);
    // A few frames move the position past 0, so that a restart can be told from an effect that
    // simply goes on.
    test::RunFrames(3);
    audio.PlayFullOnceEffect(source, kEffect);
    EXPECT_GT(source.TimeSamples(), 0);
    audio.PlayOnceEffect(source, kEffect);
    EXPECT_EQ(source.TimeSamples(), 0);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace banyox
