// The facade through which the game starts the framework and anyone asks for the shared screens. It opens no screen
// itself: each request goes out as an application message, which the game's screen controllers answer.
#pragma once

#include <optional>
#include <string>

#include "framework/core/app/user_info.h"
#include "platform/base/prelude.h"

namespace banyox {

class FApplication;

// The payload of `AppMsg::UI_DisplayWaitTimeUI`.
struct WaitTimeActionClass {
    float waitTime = 0;  // Seconds.
    Action action;
};

// The payload of `AppMsg::UI_ShowAffirmUI`. The dialog runs exactly one of the two actions.
struct AffirmRequest {
    std::string contentInfo;
    std::string affirmInfo;
    std::string cancelInfo;
    Action affirmFunc;
    Action cancelFunc;
};

class App {
public:
    static inline std::optional<banyox::UserInfo> UserInfo;  // Set by the login.
    static inline constinit Handle<FApplication> currApplication;

    // Makes it the current application, then calls its `Init` and its `Enable`.
    static void InitApplication(FApplication& application);
    static void Restart();
    static void Quit();

    static void DisplayLoadingUI();
    // Delayed, it goes out once, half a second after the last such request.
    static void HideLoadingUI(bool isDelay = false);
    static void SetLoadingUIInfo(std::string_view info);
    // Progress is a whole percentage. It always goes out within the call, whatever `isDelay` says.
    static void SetLoadingUIProgress(int progress, bool isDelay = false);
    static void SetLoadingUIProgressComplete(bool isDelay = false);
    static void SetLoadingUI(std::string_view info, int progress, bool isDelay = false);

    static void DisplayWaitTimeUI(float funcTime, Action func);
    static void DisplayWaitUI();
    static void HideWaitUI();

    static void ShowTipsUI(std::string_view text);
    static void ShowAffirmUI(std::string contentInfo, std::string affirmInfo, std::string cancelInfo, Action affirmFunc,
                             Action cancelFunc);
    static void ShowPlatformTipsUI(std::string_view text);
};

}  // namespace banyox
