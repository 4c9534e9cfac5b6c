// A figure that plays queues of animations on numbered tracks, a higher track over a lower: <skeleton> in a template.
// What no track keys stays as it was last posed.
#pragma once

#include <memory>
#include <string_view>

#include "platform/animation/keyframe_animator.h"
#include "platform/base/event.h"
#include "platform/render/renderer.h"

namespace platform {

struct TrackEntry : Playhead {
    int track = 0;
    float delay = 0;  // Seconds after the entry before it has finished a pass.
    std::shared_ptr<TrackEntry> next;
};

// Stands for the whole figure: its slots follow its order and whether it is enabled.
class SkeletonRenderer : public Renderer {
public:
    void Draw(Canvas&, const Affine&, const Paint&) override {}
};

class Skeleton : public KeyframeAnimator {
public:
    // Replaces the track's animation and its queue. Both throw on an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // Null when the track is idle. An animation that has finished stays current.
    std::shared_ptr<TrackEntry> Current(int track) const;
    // That of track 0; empty when it is idle.
    std::string AnimationName() const;

    void ClearTrack(int track);
    void ClearTracks();

    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onComplete;  // At the end of each pass.
    Event<TrackEntry&> onEnd;       // When it is replaced or cleared.
    Event<TrackEntry&, const AnimationEvent&> onEvent;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void AutoPlay(const std::string& name) override;
    void Advance(float seconds) override;

private:
    std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view name, bool loop) const;
    void SetCurrent(int track, const std::shared_ptr<TrackEntry>& entry);
    void AdvanceTrack(int track, float seconds);

    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    Handle<SkeletonRenderer> renderer_;
};

// The same figure, drawn by the UI widget that hosts its object and not by a camera: <uiSkeleton>.
class UISkeleton : public Skeleton {
protected:
    void OnCreate() override;
};

}  // namespace platform
