// The motion of scrolling along one axis: dragging, inertia, the pull back from beyond the ends, and paging.
#pragma once

namespace platform::ui {

class Scroller {
public:
    float Position() const { return position_; }
    bool CanScroll() const { return limit_ > 0; }
    bool IsAtRest() const { return state_ == State::Resting; }

    // Positions run from 0 to `limit`. With a `pageLength` above 0 it only rests on multiples of that.
    void SetRange(float limit, float pageLength);

    void JumpTo(float position);
    void GlideTo(float position);
    void TurnWheel(float notches);
    // Stops a coast under a finger. True when it was fast enough for the touch to have meant that.
    bool Catch();

    void Grab();
    void DragBy(float distance);
    void Release();

    void Advance(float seconds);

private:
    enum class State { Resting, Held, Coasting, Gliding };

    float Clamped(float position) const;
    void Coast(float seconds);
    void Glide(float seconds);

    State state_ = State::Resting;
    float position_ = 0;
    float limit_ = 0;
    float pageLength_ = 0;
    float velocity_ = 0;
    float target_ = 0;
    float grabbedAt_ = 0;
    float lastHeldAt_ = 0;
};

}  // namespace platform::ui
