// Plays one shipped video behind a camera, then destroys its scene object.
#pragma once

#include "platform/base/prelude.h"
#include "platform/video/video_player.h"

namespace banyox {

class VideoPlayerComponent final : public Component {
public:
    // `onEnd` runs once, whether the video ends or fails.
    void Init(platform::Camera& camera, Action onEnd);
    // A file in the shipped "video" folder.
    void Play(const std::string& videoClipName);
    void EndEvent();

private:
    Routine PlayToTheEnd();
    void OnErrorReceived(platform::VideoPlayer& source, const std::string& message);

    Handle<platform::VideoPlayer> videoPlayer;
    Action onEndFunc;
};

}  // namespace banyox
