#include "platform/video/video_player.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

void VideoPlayer::Prepare() {
    Stop();
    clip_.reset();
    StartRoutine(ReadClip());
}

Routine VideoPlayer::ReadClip() {
    co_await NextFrame{};
    try {
        clip_ = std::make_shared<VideoClip>(ReadFile(url));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Play() {
    if (!IsPrepared()) return;
    isPlaying_ = true;
    time_ = 0;
    if (targetCamera) targetCamera->drawBehind = Bind(this, &VideoPlayer::Draw);
    ShowFrame(0);
}

void VideoPlayer::Stop() {
    isPlaying_ = false;
    picture_.reset();
    if (targetCamera && targetCamera->drawBehind.IsOwnedBy(*this)) targetCamera->drawBehind = nullptr;
}

void VideoPlayer::OnUpdate() {
    if (!isPlaying_) return;
    time_ += std::max(Time::UnscaledDelta() * playbackSpeed, 0.f);
    const double frame = time_ * clip_->FrameRate();
    const auto count = static_cast<double>(clip_->Frames().size());
    if (frame >= count && !isLooping) {
        isPlaying_ = false;
        return;
    }
    const auto index = static_cast<size_t>(std::fmod(frame, count));
    if (index != shownFrame_) ShowFrame(index);
}

void VideoPlayer::ShowFrame(size_t index) {
    shownFrame_ = index;
    try {
        picture_ = std::make_shared<Sprite>(Texture::Decode(clip_->Frames()[index]));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Fail(const std::string& message) {
    Stop();
    onError(*this, message);
}

void VideoPlayer::Draw(Canvas& canvas) {
    if (!picture_ || !targetCamera) return;
    const Rect view = targetCamera->CanvasArea();
    const Vec2 room = view.Size() / picture_->Size();
    const Vec2 size = picture_->Size() * std::min(room.x, room.y);
    const Vec2 corner = view.Center() - size / 2.f;
    canvas.DrawSprite(*picture_, {corner.x, corner.y, size.x, size.y}, {},
                      {.tint = Color::White().WithAlpha(targetCameraAlpha)});
}

}  // namespace platform
