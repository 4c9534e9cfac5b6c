/*
 * Turns requests for shared screens into messages on the application dispatcher, and passes
 * restart and quit to the current application. Light requests carry nothing, a text or a number;
 * those with callbacks pack everything into one shared payload. InitApplication must run before
 * Restart or Quit, because both go through the handle it sets.
 */
#include "framework/core/app/app.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_project_info.h"
#include "framework/core/app/f_application.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/timer/timer_util.h"

namespace banyox {
namespace {

constexpr float kHideLoadingDelay = 0.5f;
constexpr int kFullProgress = 100;

void Send(MsgId id, const Payload& payload = {}) { AppDispatcher::Instance().Dispatch(id, payload); }
// A named function, so the direct and the delayed hide send the same message and every delayed
// hide gives Bind the same target.
void SendHideLoadingUI() { Send(AppMsg::UI_HideLoadingUI); }

}  // namespace

void App::InitApplication(FApplication& application) {
    // The names and the handle are set before Init and Enable run, so code called from either can
    // already rely on them.
    if (AppConst::PackageName.empty()) AppConst::PackageName = AppProjectInfo_Frame::PackageName;
    if (AppConst::PackageVersion.empty()) AppConst::PackageVersion = AppInfoConst::AppVersion;
    currApplication = application;
    application.Init();
    application.Enable();
}

void App::Restart() { currApplication->Restart(); }
void App::Quit() { currApplication->Quit(); }

void App::DisplayLoadingUI() { Send(AppMsg::UI_DisplayLoadingUI); }

void App::HideLoadingUI(bool isDelay) {
    if (!isDelay) return SendHideLoadingUI();
    // DisplayLoadingUI does not touch this timer, so a delayed hide still goes out if the screen
    // is shown again meanwhile.
    TimerUtil::GlobalSimpleTimer().AddTimer(kHideLoadingDelay, Bind(&SendHideLoadingUI));
}

void App::SetLoadingUIInfo(std::string_view info) { Send(AppMsg::UI_SetLoadingUIInfo, info); }
void App::SetLoadingUIProgress(int progress, bool /*isDelay*/) { Send(AppMsg::UI_SetLoadingUIProgress, progress); }
void App::SetLoadingUIProgressComplete(bool /*isDelay*/) { Send(AppMsg::UI_LoadingUIProgressComplete, kFullProgress); }

// Sends two messages, the text before the number.
void App::SetLoadingUI(std::string_view info, int progress, bool isDelay) {
    SetLoadingUIInfo(info);
    SetLoadingUIProgress(progress, isDelay);
}

void App::DisplayWaitTimeUI(float funcTime, Action func) {
    Send(AppMsg::UI_DisplayWaitTimeUI, Payload::Share(WaitTimeActionClass{funcTime, std::move(func)}));
}

void App::DisplayWaitUI() { Send(AppMsg::UI_DisplayWaitUI); }
void App::HideWaitUI() { Send(AppMsg::UI_HideWaitUI); }
void App::ShowTipsUI(std::string_view text) { Send(AppMsg::UI_ShowTipsUI, text); }
void App::ShowPlatformTipsUI(std::string_view text) { Send(AppMsg::UI_ShowPlatformTipsUI, text); }

// The answer may come after this call has returned, so the request owns its texts and actions. The
// values must follow AffirmRequest's field order: the compiler would not notice two swapped
// strings.
void App::ShowAffirmUI(std::string contentInfo, std::string affirmInfo, std::string cancelInfo, Action affirmFunc,
                       Action cancelFunc) {
    Send(AppMsg::UI_ShowAffirmUI,
         Payload::Share(AffirmRequest{std::move(contentInfo), std::move(affirmInfo), std::move(cancelInfo),
                                      std::move(affirmFunc), std::move(cancelFunc)}));
}

}  // namespace banyox
