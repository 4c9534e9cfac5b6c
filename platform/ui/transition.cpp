#include "platform/ui/transition.h"

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/ui/widget.h"

namespace platform::ui {
namespace {

using Property = Transition::Property;

Vec2 Read(const Widget& widget, Property property) {
    switch (property) {
        case Property::Move: return widget.Shift();
        case Property::Scale: return widget.Scale();
        case Property::Rotation: return Vec2(widget.Rotation());
        case Property::Alpha: return Vec2(widget.Alpha());
    }
    return Vec2(0);
}

void Write(Widget& widget, Property property, Vec2 value) {
    switch (property) {
        case Property::Move: return widget.SetShift(value);
        case Property::Scale: return widget.SetScale(value);
        case Property::Rotation: return widget.SetRotation(value.x);
        case Property::Alpha: return widget.SetAlpha(value.x);
    }
}

bool IsEndless(const Transition::Track& track) { return track.passes == Transition::kForever; }

float EndProgress(const Transition::Track& track) {
    return IsEndless(track) || (track.isYoyo && track.passes % 2 == 0) ? 0 : 1;
}

}  // namespace

void Transition::AddTrack(Track track) {
    const float end = IsEndless(track) ? INFINITY : track.delay + track.seconds * static_cast<float>(track.passes);
    duration_ = std::max(duration_, end);
    if (!track.startLabel.empty()) AddCue(track.delay, track.startLabel);
    if (!track.endLabel.empty()) AddCue(end, track.endLabel);
    const auto place = std::ranges::upper_bound(tracks_, track.delay, {}, &Track::delay);
    tracks_.insert(place, PlayedTrack{std::move(track)});
}

void Transition::AddCue(float time, std::string label, Action action) {
    duration_ = std::max(duration_, time);
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), Cue{time, std::move(label), std::move(action)});
}

void Transition::SetHook(std::string_view label, Action hook) {
    const auto cue = std::ranges::find(cues_, label, &Cue::label);
    if (cue == cues_.end()) throw Error(Format("Transition '{0}' has no label '{1}'", name_, label));
    cue->hook = std::move(hook);
}

void Transition::SetValue(std::string_view label, Vec2 value) {
    for (PlayedTrack& track : tracks_) {
        if (track.startLabel != label && track.endLabel != label) continue;
        (track.endLabel == label ? track.endValue : track.startValue) = value;
        return;
    }
    throw Error(Format("Transition '{0}' has no tween labelled '{1}'", name_, label));
}

void Transition::Play(int times, Action onComplete) {
    if (!isPlaying_) Engine::Join(FramePhase::Animation, Bind(this, &Transition::Tick));
    ++playCount_;
    isPlaying_ = true;
    timesLeft_ = times;
    onComplete_ = std::move(onComplete);
    time_ = 0;
    Rewind();
}

void Transition::Stop() {
    if (!isPlaying_) return;
    Abandon();
    for (PlayedTrack& track : tracks_) {
        if (!track.target) continue;
        if (track.phase == Phase::Waiting) track.found = Read(*track.target, track.property);
        Apply(track, EndProgress(track));
    }
}

void Transition::Abandon() {
    if (!isPlaying_) return;
    ++playCount_;
    isPlaying_ = false;
    onComplete_ = {};
    Engine::Leave(FramePhase::Animation, Bind(this, &Transition::Tick));
}

void Transition::Rewind() {
    nextCue_ = 0;
    for (auto track = tracks_.begin(); track != tracks_.end(); ++track) {
        track->phase = Phase::Waiting;
        const bool isFirst = std::none_of(tracks_.begin(), track, [&](const Track& earlier) {
            return earlier.target == track->target && earlier.property == track->property;
        });
        if (isFirst && track->target && (track->stops.size() > 1 || track->startValue)) Apply(*track, 0);
    }
}

void Transition::Tick() {
    time_ += std::min(Time::UnscaledDelta(), Time::kMaxDelta);
    for (PlayedTrack& track : tracks_) Advance(track);
    if (!RunCues() || time_ < duration_) return;

    if (timesLeft_ == kForever || --timesLeft_ > 0) {
        time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
        Rewind();
        for (PlayedTrack& track : tracks_) Advance(track);
        return;
    }
    const Action onComplete = onComplete_;
    Abandon();
    onComplete();
}

void Transition::Advance(PlayedTrack& track) const {
    if (track.phase == Phase::Done || time_ < track.delay || !track.target) return;
    if (track.phase == Phase::Waiting) {
        track.phase = Phase::Running;
        track.found = Read(*track.target, track.property);
    }
    const double passes = track.seconds > 0 ? (time_ - track.delay) / track.seconds : INFINITY;
    if (std::isinf(passes) || time_ >= duration_ || (!IsEndless(track) && passes >= track.passes)) {
        track.phase = Phase::Done;
        Apply(track, EndProgress(track));
        return;
    }
    const auto progress = static_cast<float>(std::fmod(passes, 1));
    const bool isGoingBack = track.isYoyo && std::fmod(passes, 2) >= 1;
    Apply(track, isGoingBack ? 1 - progress : progress);
}

bool Transition::RunCues() {
    const unsigned play = playCount_;
    while (nextCue_ < cues_.size() && cues_[nextCue_].time <= time_) {
        const Cue& cue = cues_[nextCue_++];
        cue.action();
        Action{cue.hook}();
        if (play != playCount_) return false;
    }
    return true;
}

void Transition::Apply(const PlayedTrack& track, float progress) {
    Widget& target = *track.target;
    const int given = static_cast<int>(track.stops.size());
    const int legs = std::max(given - 1, 1);
    const Vec2 home = track.property == Property::Move ? target.Position() - target.Shift() : Vec2(0);
    const auto stop = [&](int index) {
        if (index == legs) return track.endValue ? *track.endValue - home : track.stops.back();
        if (index == 0 && track.startValue) return *track.startValue - home;
        return given == 1 ? track.found : track.stops[index];
    };
    const float along = progress * static_cast<float>(legs);
    const int leg = std::min(static_cast<int>(along), legs - 1);
    Write(target, track.property, Lerp(stop(leg), stop(leg + 1), Eased(track.ease, along - static_cast<float>(leg))));
}

}  // namespace platform::ui
