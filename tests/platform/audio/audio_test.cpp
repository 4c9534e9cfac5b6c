/*
 * Checks that clips refuse damaged files and that sources keep their own time, whether or not a
 * sound device exists. Most tests play a clip of one second and let game time run to just before
 * and just after the moment when the state should change. The device tests choose SDL's driver
 * through the environment, which must happen before the device is opened.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/error.h"
#include "platform/scene/engine.h"
#include "tests/support/media.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using test::RunSeconds;

AudioSource& SourceOfOneSecond() {
    auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>(test::WaveFile(1)));
    return source;
}

// Every shorter prefix is tried, from no bytes at all to one byte too few. The clip is kept very
// short because each length costs a full parse.
TEST(AudioClip, RefusesEveryTruncationOfAFile) {
    const std::string file = test::WaveFile(0.01f);
    EXPECT_FLOAT_EQ(AudioClip(file).Length(), 0.01f);
    for (size_t size = 0; size < file.size(); ++size) EXPECT_THROW(AudioClip(file.substr(0, size)), Error) << size;
}

// Half a second plays and the 2 s of pause don't count, which leaves half a second. After 0.4 s
// more the source still plays, and after 0.6 s it has ended. The tolerance in samples allows for
// time that advances in whole frames.
TEST(AudioSource, KeepsTimeWithoutADeviceAndStandsStillWhilePaused) {
    AudioSource& source = SourceOfOneSecond();
    source.Play();
    RunSeconds(0.5);
    source.Pause();
    RunSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.TimeSamples(), test::kWaveFrequency / 2, 150);

    source.Play();
    RunSeconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

// A delay of 1 s and a clip of 1 s end at 2 s: the source is busy at 1.8 and free at 2.2. A source
// counts as playing during its delay too.
TEST(AudioSource, IsBusyDuringItsDelayAndLoopsUntilDisabled) {
    AudioSource& source = SourceOfOneSecond();
    source.PlayDelayed(1);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(1.8);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.4);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
    // Disabling stops the loop, and Play on a disabled source has no effect.
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

// A source paused by the game itself must stay paused when the application returns, so the two
// kinds of pause can't share one flag.
TEST(AudioSource, ComingBackFromTheBackgroundResumesOnlyWhatWasPlaying) {
    AudioSource& playing = SourceOfOneSecond();
    AudioSource& held = SourceOfOneSecond();
    playing.Play();
    held.Play();
    held.Pause();
    Engine::SetPaused(true);
    EXPECT_FALSE(playing.IsPlaying());
    Engine::SetPaused(false);
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_FALSE(held.IsPlaying());
}

TEST(AudioDevice, SoundsEveryShippedClip) {
    // SDL's dummy driver accepts sound without any hardware, so the test also runs on machines
    // that have none.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = OpenAudioDevice();
    const auto paths = Resources::Catalog().Paths("", "sound");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        EXPECT_TRUE(device->Start(Resources::Require<AudioClip>(path), 1, false)) << path;
}

// A driver name that SDL doesn't know makes opening fail. The game must go on: the source still
// counts as playing, and the log mentions the silence without reporting an error.
TEST(AudioDevice, IsSilentWhenThereIsNone) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    const test::LogCapture log;
    Audio::Attach(OpenAudioDevice());
    AudioSource& source = SourceOfOneSecond();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("runs silent"));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace platform
