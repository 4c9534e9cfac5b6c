/*
 * Keeps a queue of timed cards and one toast, and draws them above the game. Each frame the update
 * ages the toast and the front card, input may end that card early, and drawing hands both to the
 * painter. Cards behind the front one don't age, so each gets its full time once its turn comes.
 * Both ways of ending a card meet in CloseCard.
 */
#include "sandbox/sdk/overlay/sdk_overlay.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "sandbox/sdk/overlay/overlay_painter.h"

namespace sandbox {

using namespace platform;

namespace {

constexpr int kDrawOrder = 1000;
constexpr float kToastSeconds = 2.8f;
constexpr float kToastFadeSeconds = 0.2f;

}  // namespace

SdkOverlay::SdkOverlay() {
    Engine::Join(FramePhase::Animation, Bind(this, &SdkOverlay::Update));
    Input::AddReceiver(Bind(this, &SdkOverlay::OnInput), InputPriority::Overlay);
    Graphics::AddOverlay(Bind(this, &SdkOverlay::Draw), kDrawOrder);
}

SdkOverlay::~SdkOverlay() = default;

void SdkOverlay::ShowCard(AdKind kind, float seconds, Callback<bool> onClosed) {
    cards_.push_back({kind, seconds, std::move(onClosed)});
}

Vec2 SdkOverlay::CloseButtonPosition() { return Screen::FlipY(OverlayPainter::CloseButtonArea().Center()); }

void SdkOverlay::ShowToast(std::string text) {
    toast_ = std::move(text);
    toastAge_ = 0;
}

void SdkOverlay::Update() {
    // Capped, so that the time a minimised window was away does not count as watched.
    const float seconds = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
    toastAge_ += seconds;
    if (toastAge_ >= kToastSeconds) toast_.clear();

    if (cards_.empty()) return;
    Card& card = cards_.front();
    card.age += seconds;
    // CloseCard removes the element that `card` refers to, so nothing may use `card` after this.
    if (card.age >= card.seconds) CloseCard(true);
}

void SdkOverlay::OnInput(const InputEvent& event, bool& taken) {
    using enum InputEvent::Kind;
    if (cards_.empty()) return;
    const bool isOnClose = OverlayPainter::CloseButtonArea().Contains(Screen::FlipY(event.position));
    switch (event.kind) {
        case TouchDown: isClosePressed_ = isOnClose; break;
        case TouchUp:
        case TouchCancel:
            // A close needs both the press and the release on the button. The exchange also
            // forgets the press when the touch is cancelled or ends elsewhere.
            if (std::exchange(isClosePressed_, false) && isOnClose && event.kind == TouchUp) CloseCard(false);
            return;
        case KeyDown:
            // Repeats are ignored, or holding the key would close the waiting cards one after
            // another.
            if (event.key == Key::Escape && !event.repeat) CloseCard(false);
            break;
        case KeyUp:  // What began before the card showed may still end in the game.
        case TouchMove: return;
        default: break;
    }
    taken = true;
}

void SdkOverlay::CloseCard(bool wasWatched) {
    // The callback is moved out and the card removed before the call, so that the callback sees
    // the queue without this card and may show another.
    const Callback<bool> onClosed = std::move(cards_.front().onClosed);
    cards_.pop_front();
    isClosePressed_ = false;
    onClosed(wasWatched);
}

void SdkOverlay::Draw(Canvas& canvas) {
    if (!painter_) painter_ = std::make_unique<OverlayPainter>();
    if (!cards_.empty()) {
        const Card& card = cards_.front();
        painter_->DrawCard(canvas, {card.kind, card.age, card.seconds, isClosePressed_});
    }
    if (!toast_.empty()) {
        // Rises from 0 and falls back to it: at age 0.1 this is 0.1 / 0.2 = 0.5, and at 1.4 it is
        // 7, which is capped to 1 below.
        const float opacity = std::min(toastAge_, kToastSeconds - toastAge_) / kToastFadeSeconds;
        painter_->DrawToast(canvas, toast_, std::min(opacity, 1.f));
    }
    painter_->DrawPlayMoneyLine(canvas);
}

}  // namespace sandbox
