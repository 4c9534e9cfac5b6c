// Shows a video behind everything that a camera draws, fitted inside its view. It plays only when told to.
#pragma once

#include <memory>
#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/video/video_clip.h"

namespace platform {

class Camera;
class Canvas;
class Sprite;

class VideoPlayer : public Component {
public:
    // Reads the file at `url` on the next frame; a failure goes to `onError`.
    void Prepare();
    bool IsPrepared() const { return clip_ != nullptr; }

    // From the beginning, once it is prepared.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying_; }

    std::string url;  // A local file.
    Handle<Camera> targetCamera;
    float targetCameraAlpha = 1;
    float playbackSpeed = 1;
    bool isLooping = false;
    Event<VideoPlayer&, const std::string&> onError;

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    Routine ReadClip();
    void ShowFrame(size_t index);
    void Fail(const std::string& message);
    void Draw(Canvas& canvas);

    std::shared_ptr<VideoClip> clip_;
    std::shared_ptr<Sprite> picture_;
    size_t shownFrame_ = 0;
    double time_ = 0;
    bool isPlaying_ = false;
};

}  // namespace platform
