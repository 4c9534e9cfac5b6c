/*
 * Moves a position through four states: held by a finger, coasting on its speed, gliding to a
 * target, and resting. Release lets it coast, or glide to a page when there are pages; a coast
 * ends in a glide, and a glide ends at rest inside the range. Advance has to run even while held,
 * as it measures the finger's speed there.
 */
#include "platform/ui/scroller.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

// Pixels and seconds. A rate is that of an exponential decay.
constexpr float kWheelStep = 140;
constexpr float kOverscrollGrip = 0.4f;
constexpr float kSpeedSmoothingRate = 30;
constexpr float kFrictionRate = 3;
constexpr float kOverscrollFrictionRate = 30;
constexpr float kGlideRate = 14;
constexpr float kRestSpeed = 20;
constexpr float kCatchSpeed = 150;
constexpr float kFlickSpeed = 400;
constexpr float kRestDistance = 0.5f;
constexpr float kPageTurnShare = 0.25f;

}  // namespace

float Scroller::Clamped(float position) const { return std::clamp(position, 0.f, limit_); }

void Scroller::SetRange(float limit, float pageLength) {
    limit_ = std::max(limit, 0.f);
    pageLength_ = pageLength;
    target_ = Clamped(target_);
    // While gliding, a position past the new limit is left alone, as the clamped target brings it
    // back.
    if (IsAtRest()) position_ = Clamped(position_);
}

void Scroller::JumpTo(float position) {
    position_ = Clamped(position);
    state_ = State::Resting;
}

void Scroller::GlideTo(float position) {
    target_ = Clamped(pageLength_ > 0 ? std::round(position / pageLength_) * pageLength_ : position);
    state_ = State::Gliding;
}

void Scroller::TurnWheel(float notches) {
    if (state_ == State::Held) return;
    // During a glide the next notch counts from its target, so quick notches add up.
    const float from = state_ == State::Gliding ? target_ : position_;
    GlideTo(from - (pageLength_ > 0 ? std::copysign(pageLength_, notches) : notches * kWheelStep));
}

bool Scroller::Catch() {
    if (state_ != State::Coasting) return false;
    GlideTo(position_);
    return std::abs(velocity_) > kCatchSpeed;
}

void Scroller::Grab() {
    state_ = State::Held;
    grabbedAt_ = lastHeldAt_ = position_;
    velocity_ = 0;
}

void Scroller::DragBy(float distance) {
    if (state_ != State::Held) Grab();
    const float wanted = position_ + distance;
    // With a limit of 500, a drag of 30 from 490 wants 520 and gets 508, as the 20 beyond the end
    // count only 0.4. From 508 a drag of -20 counts in full and gives 488.
    const float inside = std::clamp(wanted, std::min(position_, 0.f), std::max(position_, limit_));
    position_ = inside + (wanted - inside) * kOverscrollGrip;
}

void Scroller::Release() {
    if (state_ != State::Held) return;
    if (pageLength_ <= 0) {
        state_ = State::Coasting;
        return;
    }
    const float pages = position_ / pageLength_;
    const float travel = position_ - grabbedAt_;
    const bool isFlick = std::abs(velocity_) > kFlickSpeed;
    // With pages of 300, a slow drag from 300 to 390 passes the quarter of 75 and goes on to 600;
    // rounding alone would go back to 300.
    if (!isFlick && std::abs(travel) < kPageTurnShare * pageLength_) return GlideTo(position_);
    GlideTo(((isFlick ? velocity_ : travel) > 0 ? std::ceil(pages) : std::floor(pages)) * pageLength_);
}

void Scroller::Advance(float seconds) {
    if (seconds <= 0) return;
    if (state_ == State::Coasting) return Coast(seconds);
    if (state_ == State::Gliding) return Glide(seconds);
    if (state_ != State::Held) return;
    const float speed = (position_ - lastHeldAt_) / seconds;
    // The old speed's weight shrinks with the time passed, so the smoothing does not hang on the
    // frame rate.
    velocity_ = speed + (velocity_ - speed) * std::exp(-kSpeedSmoothingRate * seconds);
    lastHeldAt_ = position_;
}

void Scroller::Coast(float seconds) {
    const bool isInside = position_ == Clamped(position_);
    velocity_ *= std::exp(-(isInside ? kFrictionRate : kOverscrollFrictionRate) * seconds);
    position_ += velocity_ * seconds;
    if (std::abs(velocity_) < kRestSpeed) GlideTo(position_);
}

void Scroller::Glide(float seconds) {
    position_ = target_ + (position_ - target_) * std::exp(-kGlideRate * seconds);
    // The decay alone would only approach the target, so the last half pixel is jumped.
    if (std::abs(position_ - target_) < kRestDistance) JumpTo(target_);
}

}  // namespace platform::ui
