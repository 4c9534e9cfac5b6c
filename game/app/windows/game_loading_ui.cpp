/*
 * Blocks input at once but holds the spinner back, so a short wait passes without a flicker.
 * Opening starts a first timer, which shows the spinner and may start a second one that ends the
 * wait. Closing removes both.
 */
#include "game/app/windows/game_loading_ui.h"

#include "framework/core/messages/app_msg.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvok {
namespace {

constexpr float kSpinnerDelaySeconds = 0.5f;
constexpr float kWaitSeconds = 5;

}  // namespace

void GameLoadingUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows",
            .assetName = "com_gameLoading",
            .layerType = UILayerType::System,
            .isNeedUIMask = true};
}

// Hidden before each opening, so a spinner left from an earlier wait does not show during the
// delay.
void GameLoadingUI::OnOpenBefore(const Payload& /*args*/) { ui->img_loading->SetVisible(false); }

void GameLoadingUI::OnOpen(const Payload& args) {
    waitTime = args.IsNone() ? WaitTimeActionClass{.waitTime = kWaitSeconds} : args.As<WaitTimeActionClass>();
    TimerUtil::GamePlaySimpleTimer().AddTimer(kSpinnerDelaySeconds, Bind(this, &GameLoadingUI::ShowLoadingEvent));
}

void GameLoadingUI::OnClose() {
    // Either timer may still be pending; one left behind could fire into a later opening.
    TimerUtil::GamePlaySimpleTimer().RemoveTimer(Bind(this, &GameLoadingUI::ShowLoadingEvent));
    TimerUtil::GamePlaySimpleTimer().RemoveTimer(Bind(this, &GameLoadingUI::OnCloseEvent));
}

void GameLoadingUI::ShowLoadingEvent() {
    ui->img_loading->SetVisible(true);
    ui->tra_loading->Play();
    // The wait time is tested for its sign alone: 2 and 30 both close the screen 5 seconds after
    // the spinner appears, about 5.5 after opening.
    if (waitTime.waitTime > 0)
        TimerUtil::GamePlaySimpleTimer().AddTimer(kWaitSeconds, Bind(this, &GameLoadingUI::OnCloseEvent));
}

void GameLoadingUI::OnCloseEvent() {
    waitTime.action();
    CtrlCloseUI();
}

GameLoadingUICtrl::GameLoadingUICtrl()
    : ScreenCtrl(UICtrlMsg::GameLoadingUI_Open, UICtrlMsg::GameLoadingUI_Close, CommonUIConfig::GameLoadingUI) {}

void GameLoadingUICtrl::AddListener() {
    OpenOn(AppDispatcher::Instance(), AppMsg::UI_DisplayWaitTimeUI);
    CloseOn(AppDispatcher::Instance(), AppMsg::UI_HideWaitUI);
}

}  // namespace tarvok
