// What the reward animation and the congratulation popup are opened with. Ask for either through `CommonGlobal`.
#pragma once

#include <string>

#include "platform/base/prelude.h"

namespace platform::ui {
class TextField;
class Widget;
}  // namespace platform::ui

namespace tarvok {

enum class RewardType { coin = 1, diamond = 2, cash = 3 };

struct RewardTrasitionInfo {
    tarvok::RewardType RewardType = tarvok::RewardType::diamond;
    double lastValue = 0;                        // The balance before,
    double newValue = 0;                         // and after.
    Vec3 target{0};                              // On the UI root; zero for the type's own counter.
    Handle<platform::ui::TextField> gText;       // Counted up; none for the type's own counter.
    Handle<platform::ui::Widget> highestObject;  // Lifted above everything meanwhile.
    std::string audio;                           // Played as the icons arrive.
    Action callback;

    // The request's own, or else its type's from `RewardConst`.
    Vec2 GetPossition() const;
    std::string GetRewardURL() const;
    Handle<platform::ui::TextField> GetTextField() const;
};

struct CommonCongratulateData {
    std::string rewardUrl;  // An item of the common UI packages.
    int rewardNumber = 0;
    std::string rewardContent;  // With "{0}" for the number.
    Action callback;            // Run by the button; it must close the popup.
};

}  // namespace tarvok
