/*
 * Runs one queue of clips per track. An update advances the tracks in rising order, lets each
 * write its keyed properties into the common pose, and then shows the result, so a higher track
 * overrides a lower one. Listeners run in the middle of this and may change tracks, which is why
 * an entry is held by copy and compared with its track again afterwards.
 */
#include "platform/animation/skeleton.h"

#include "platform/base/error.h"
#include "platform/scene/scene_object.h"

namespace platform {

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    const auto entry = NewEntry(track, name, loop);
    SetCurrent(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    std::shared_ptr<TrackEntry> last = Current(track);
    if (!last) return SetAnimation(track, name, loop);
    while (last->next) last = last->next;
    last->next = NewEntry(track, name, loop);
    // A loop is left at the end of the pass it is in.
    const double passesDone = last->IsEndless() ? std::floor(last->Passes()) : 0;
    // A 2-second loop that is 5 seconds in has done 2 passes, so with no extra delay this gives 4,
    // and the switch comes at 2 + 4 = 6 seconds, the end of the third pass.
    last->next->delay = delay + static_cast<float>(passesDone) * last->clip->length;
    return last->next;
}

std::shared_ptr<TrackEntry> Skeleton::Current(int track) const {
    return track >= 0 && track < std::ssize(tracks_) ? tracks_[track] : nullptr;
}

std::string Skeleton::AnimationName() const {
    const auto entry = Current(0);
    return entry ? entry->clip->name : std::string();
}

void Skeleton::ClearTrack(int track) {
    if (Current(track)) SetCurrent(track, nullptr);
}

void Skeleton::ClearTracks() {
    for (int track = 0; track < std::ssize(tracks_); ++track) ClearTrack(track);
}

std::shared_ptr<TrackEntry> Skeleton::NewEntry(int track, std::string_view name, bool loop) const {
    if (track < 0) throw Error("A track's number cannot be negative");
    return std::make_shared<TrackEntry>(TrackEntry{{&RequireClip(name), loop ? AnimationClip::kEndless : 1}, track});
}

void Skeleton::SetCurrent(int track, const std::shared_ptr<TrackEntry>& entry) {
    if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
    if (entry) {
        Apply(*entry);
        Show();
    }
    // The new entry is in place before either event, so a listener that asks for the current one
    // gets it.
    if (const auto ended = std::exchange(tracks_[track], entry)) onEnd(*ended);
    if (entry) onStart(*entry);
}

void Skeleton::OnCreate() {
    renderer_ = Owner().GetOrAddComponent<SkeletonRenderer>();
    KeyframeAnimator::OnCreate();
}

void Skeleton::OnLateUpdate() {
    if (!renderer_) return;
    // Repeated every frame, so the renderer's order wins over one set directly on the skeleton.
    SetSortingOrder(renderer_->sortingOrder);
    SetSlotsEnabled(renderer_->IsEnabled());
}

void Skeleton::AutoPlay(const std::string& name) {
    if (!name.empty()) SetAnimation(0, name, RequireClip(name).playTimes == AnimationClip::kEndless);
}

void Skeleton::Advance(float seconds) {
    for (int track = 0; track < std::ssize(tracks_); ++track) AdvanceTrack(track, seconds);
    Show();
}

void Skeleton::AdvanceTrack(int track, float seconds) {
    // A copy, because a listener may replace the entry.
    const std::shared_ptr<TrackEntry> entry = tracks_[track];
    if (!entry) return;
    entry->Advance(
        seconds, [&](const AnimationEvent& event) { onEvent(*entry, event); }, [&] { onComplete(*entry); });
    // If a listener replaced the entry, SetCurrent has already posed the new one, and applying the
    // old would overwrite it.
    if (tracks_[track] != entry) return;
    Apply(*entry);
    // Time past the switch is not carried over to the next entry.
    if (entry->next && entry->time >= entry->clip->length + entry->next->delay) SetCurrent(track, entry->next);
}

void UISkeleton::OnCreate() {
    Owner().GetOrAddComponent<CanvasGuest>();
    Skeleton::OnCreate();
}

}  // namespace platform
