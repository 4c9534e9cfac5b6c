// What the stand-in SDK draws above the game: ad cards, toasts and the permanent play-money line. While a card shows it
// takes every touch and key; its close button or the back key ends it early. It runs on real time.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/base/callback.h"
#include "platform/base/math.h"

namespace platform {
class Canvas;
struct InputEvent;
}  // namespace platform

namespace sandbox {

class OverlayPainter;

enum class AdKind { Video, Interstitial };

class SdkOverlay final : public platform::Object {
public:
    static constexpr const char* kPlayMoneyLine = "Play money: nothing is paid out";

    SdkOverlay();
    ~SdkOverlay() override;

    // A card waits its turn behind one that is showing. `onClosed` learns whether it ran to its end.
    void ShowCard(AdKind kind, float seconds, platform::Callback<bool> onClosed);
    bool IsCardShowing() const { return !cards_.empty(); }
    // The middle of the close button as a touch position.
    static platform::Vec2 CloseButtonPosition();

    // Replaces the toast that is showing.
    void ShowToast(std::string text);
    // Empty once it has faded.
    const std::string& Toast() const { return toast_; }

private:
    struct Card {
        AdKind kind;
        float seconds;
        platform::Callback<bool> onClosed;
        float age = 0;
    };

    void Update();
    void OnInput(const platform::InputEvent& event, bool& taken);
    void CloseCard(bool wasWatched);
    void Draw(platform::Canvas& canvas);

    std::deque<Card> cards_;
    bool isClosePressed_ = false;
    std::string toast_;
    float toastAge_ = 0;
    // Made at the first drawing, so that a run without pictures loads no art.
    std::unique_ptr<OverlayPainter> painter_;
};

}  // namespace sandbox
