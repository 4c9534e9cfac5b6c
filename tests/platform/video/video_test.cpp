/*
 * Plays small videos made in the test, first cut short at every length to see the reader refuse
 * them, then whole, through a camera whose picture is captured and probed at single pixels.
 */
#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/video/video_player.h"
#include "tests/support/media.h"
#include "tests/support/support.h"

namespace platform {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

TEST(Video, RefusesEveryTruncationOfAFile) {
    const std::string file = test::VideoFile(1, {kRed, kBlue});
    for (size_t size = 0; size < file.size(); ++size) EXPECT_THROW(VideoClip(file.substr(0, size)), Error) << size;
}

TEST(Video, ShowsItsFramesInTurnFittedInsideTheView) {
    const test::TempFolder folder;
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.clear = CameraClear::Background;
    auto& player = camera.Owner().AddComponent<VideoPlayer>();
    player.targetCamera = camera;
    player.url = folder.Path() / "intro.video";
    WriteFile(player.url, test::VideoFile(1, {kRed, kBlue}));
    player.Prepare();
    // Preparing is given two frames to finish before playback starts.
    test::RunFrames(2);
    player.Play();

    const Bitmap first = Graphics::Capture();
    // The picture reaches the left edge but not the upper part of the view, so it was fitted by
    // width and the rest shows the background.
    EXPECT_EQ(first.At(10, 640), kRed);
    EXPECT_EQ(first.At(360, 100), kBlack);
    test::RunSeconds(1.5);
    EXPECT_EQ(Graphics::Capture().At(360, 640), kBlue);
    // Two frames of one second each are over by now, at 2.1 seconds.
    test::RunSeconds(0.6);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace platform
