/*
 * Shows the lost level with its score, offers the bonus video and leads back to the lobby. The
 * controller draws the bonus in OnOpening, and the screen then shows that amount and refreshes the
 * button on each update. The home and restart buttons leave through Leave, while the video leaves
 * from its callback. Once the video is asked for, bonus.isWatch shuts out all three buttons.
 */
#include "game/gameplay/results/defeated_ui.h"

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/gameplay/level/level_end_ctrl.h"
#include "game/gameplay/results/entrance_cover.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"

namespace tarvok {

void DefeatedUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G004_defeated",
            .assetName = "com_defeated",
            .layerType = UILayerType::Normal,
            .isTickUpdate = true};
}

void DefeatedUI::OnOpenBefore(const Payload&) {
    ui->btn_home->onClick.Add(Bind(&Ctrl(), &DefeatedUICtrl::HomeEvent));
    ui->btn_ad->onClick.Add(Bind(&Ctrl(), &DefeatedUICtrl::AdWatchEvent));
    ui->btn_nothanks->onClick.Add(Bind(&Ctrl(), &DefeatedUICtrl::RestartEvent));
}

void DefeatedUI::OnOpen(const Payload&) {
    const auto& ending = GetCtrl<LevelEndCtrl>();
    ui->text_level->SetText(ToText(ending.playedLevel));
    ui->text_number->SetText(ToText(ending.playedScore));
    ui->btn_ad->text_number->SetText(Format("+{0}", Ctrl().bonus.adRewards));
    PlayCoveredEntrance(*ui, *ui->tra_defeated);
    ShowAfterAdCountDown(*ui->btn_nothanks);
    // Dresses the bonus button at once, so a cool-down shows without waiting for the first tick.
    Update();
}

void DefeatedUI::Update() { Ctrl().bonus.Dress(*ui->btn_ad); }

DefeatedUICtrl::DefeatedUICtrl() : ScreenCtrl(UICtrlMsg::DefeatedUI_Open, UICtrlMsg::DefeatedUI_Close) {}

void DefeatedUICtrl::OnOpening(const Payload&) {
    bonus.Offer();
    ChannelMgr::Instance().PreloadVideoAd();
    ChannelMgr::Instance().preClosePanelLoadInterstitialAd();
}

// Runs after any way out, so the next stage is announced here and not in each button's handler.
void DefeatedUICtrl::OnClosed() {
    bonus.adRewards = 0;
    ctrlDispatcher->Dispatch(CtrlMsg::Play_NextBalanceStage);
}

void DefeatedUICtrl::RestartEvent() { Leave(AdInterstitialType::levelSwitch, StatisticConst::lose_click_restart); }

void DefeatedUICtrl::HomeEvent() { Leave(AdInterstitialType::backHome, StatisticConst::lose_click_home); }

void DefeatedUICtrl::Leave(AdInterstitialType interstitial, const char* event) {
    // A tap during the video or the flight of diamonds must not close the screen under them.
    if (bonus.isWatch) return;
    AdGlobal::Instance().ShowAdInterstitial(interstitial);
    GoToLobby();
    ChannelMgr::Instance().SendStatisticEvent(event);
}

void DefeatedUICtrl::GoToLobby() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MainUI_Open);
    Close();
}

void DefeatedUICtrl::AdWatchEvent() {
    if (bonus.isWatch) return;
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::lose_ad_click);
    bonus.Show(Bind(this, &DefeatedUICtrl::AdWatchCallback));
}

void DefeatedUICtrl::AdWatchCallback(bool isSuccess) {
    if (!isSuccess) {
        // isWatch is still set and blocks the other buttons, so a failed video has to leave by
        // itself.
        GoToLobby();
        return LogUtil::Log(kVideoFailedLog);
    }
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::lose_ad_click_suc);
    // The lobby waits until the diamonds have arrived.
    bonus.Pay(Bind(this, &DefeatedUICtrl::GoToLobby));
}

}  // namespace tarvok
