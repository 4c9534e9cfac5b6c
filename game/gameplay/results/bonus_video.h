// What the win and defeat screens share: the video that pays a few diamonds, with its cool-down.
#pragma once

#include <string>

#include "framework/core/timer/timer.h"
#include "platform/ui/widget.h"

namespace tarvok {

inline constexpr const char* kVideoFailedLog = "----- 观看失败广告失败 -----";

// Flies that many diamonds to the balance. The grant is the caller's.
void FlyDiamondsToBalance(int diamonds, Action onArrival);

// Hides a "no thanks" button until the video has had its turn.
void ShowAfterAdCountDown(platform::ui::Widget& button);

// Each screen has its own, for the run.
class BonusVideo final : public Object {
public:
    // For a new screen: draws the amount or, when the day's videos are used up, waits for the next day.
    void Offer();
    // Asks for the video.
    void Show(Callback<bool> onAnswer);
    // After a completed video. `onPaid` runs when the diamonds have arrived.
    void Pay(Action onPaid);

    // Keeps a bonus button's look true; call it every frame.
    template <class Button>
    void Dress(Button& button) const {
        const bool isCooling = adCoolingTime > 0;
        button.SetEnabled(!isCooling);
        button.cont_showStatus->SetSelectedIndex(isCooling ? Button::Showstatus_downTime : Button::Showstatus_diamonds);
        if (isCooling) button.text_downTime->SetText(TimeLeftText());
    }

    int adRewards = 0;
    bool isWatch = false;  // From the tap until the screen has gone.

private:
    void SendBandEvent(std::string_view suffix) const;
    std::string TimeLeftText() const;
    void WaitForNextDayIfUsedUp();
    void StartAdVideoCooling();
    void EndAdVideoCooling();

    int videoNumber = 0;        // Since the last cool-down.
    int64_t adCoolingTime = 0;  // Local Unix seconds; 0 for none.
    Timer::Entry timerInfo;
};

}  // namespace tarvok
