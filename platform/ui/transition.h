// A designed animation: tracks that change widgets over time, and cues at its moments. It runs on unscaled time,
// whether or not its widgets are shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/math.h"
#include "platform/tween/ease.h"

namespace platform::ui {

class Widget;

class Transition final : public Object {
public:
    static constexpr int kForever = -1;

    enum class Property { Move, Scale, Rotation, Alpha };

    struct Track {
        Handle<Widget> target;
        Property property = Property::Move;
        std::vector<Vec2> stops;  // Evenly spread; a lone one is the end. Rotation and alpha use x.
        float delay = 0;
        float seconds = 0;
        Ease ease = Ease::Linear;
        int passes = 1;  // Or `kForever`.
        bool isYoyo = false;
        std::string startLabel;
        std::string endLabel;
    };

    explicit Transition(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsPlaying() const { return isPlaying_; }

    // From the start, also when it is playing already; the earlier play then never completes.
    void Play(Action onComplete = {}) { Play(loops ? kForever : 1, std::move(onComplete)); }
    void Play(int times, Action onComplete = {});
    // Leaves the widgets as the end would, without hooks or completion.
    void Stop();
    // Leaves the widgets as they are.
    void Abandon();

    // Both throw when there is no such label. A label has one hook. The value of a move is a `Position`.
    void SetHook(std::string_view label, Action hook);
    void SetValue(std::string_view label, Vec2 value);

    // For the layout.
    void AddTrack(Track track);
    void AddCue(float time, std::string label, Action action = {});

    bool loops = false;
    bool playsByItself = false;

private:
    enum class Phase { Waiting, Running, Done };

    struct PlayedTrack : Track {
        std::optional<Vec2> startValue;  // Set by code.
        std::optional<Vec2> endValue;
        Vec2 found{0};  // What the target had when the track began.
        Phase phase = Phase::Waiting;
    };

    struct Cue {
        float time = 0;
        std::string label;
        Action action;
        Action hook;
    };

    void Rewind();
    void Tick();
    void Advance(PlayedTrack& track) const;
    // False when a cue restarted or stopped the transition.
    bool RunCues();
    static void Apply(const PlayedTrack& track, float progress);

    std::string name_;
    std::vector<PlayedTrack> tracks_;  // Both in order of time.
    std::vector<Cue> cues_;
    Action onComplete_;
    float duration_ = 0;
    double time_ = 0;
    size_t nextCue_ = 0;
    int timesLeft_ = 0;
    unsigned playCount_ = 0;
    bool isPlaying_ = false;
};

}  // namespace platform::ui
