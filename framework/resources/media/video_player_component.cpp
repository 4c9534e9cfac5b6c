/*
 * Plays one video from the streaming assets in a routine that waits for preparation, then for
 * playback, and then closes up. An error takes the same way out through `EndEvent`, which stops
 * the player, runs the callback and destroys the owner. `Init` must come before `Play`, since it
 * creates the player that `Play` uses.
 */
#include "framework/resources/media/video_player_component.h"

#include "framework/core/log/log_util.h"
#include "framework/foundation/storage/path_util.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace banyox {

void VideoPlayerComponent::Init(platform::Camera& camera, Action onEnd) {
    constexpr float kPlaybackSpeed = 1.6f;
    videoPlayer = Owner().AddComponent<platform::VideoPlayer>();
    videoPlayer->playbackSpeed = kPlaybackSpeed;
    videoPlayer->targetCamera = camera;
    onEndFunc = std::move(onEnd);
}

void VideoPlayerComponent::Play(const std::string& videoClipName) {
    videoPlayer->url = PathUtil::StreamingAssetsPath() + "video/" + videoClipName;
    StartRoutine(PlayToTheEnd());
}

Routine VideoPlayerComponent::PlayToTheEnd() {
    videoPlayer->onError.Add(Bind(this, &VideoPlayerComponent::OnErrorReceived));
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await platform::NextFrame{};
    videoPlayer->Play();
    while (videoPlayer->IsPlaying()) co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    EndEvent();
}

void VideoPlayerComponent::EndEvent() {
    videoPlayer->Stop();
    // The callback is moved out before it runs, so the member is already empty if the call leads
    // back here.
    std::exchange(onEndFunc, {})();
    Owner().Destroy();
}

void VideoPlayerComponent::OnErrorReceived(platform::VideoPlayer&, const std::string& message) {
    LogUtil::LogFormat("[VideoPlayerComponent]Error:{0}", message);
    EndEvent();
}

}  // namespace banyox
