/*
 * Draws the state held by LevelDataCtrl, reading the current values at each refresh. OnOpen
 * attaches the lists before the first refresh fills them. Shoot and skip taps go to
 * GamePlayUICtrl, which calls back here for refreshes and drop effects. The pop-up flights share
 * Fly, and the skip countdown runs on one timer that must be stopped on close.
 */
#include "game/gameplay/battle/game_play_ui.h"

#include "framework/core/timer/timer_util.h"
#include "game/app/common/date_utils.h"
#include "game/app/common/ui_effects.h"
#include "game/config/common_vo_static.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/battle/game_play_ui_ctrl.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/lobby/fly/fly_ui.h"

namespace tarvok {
namespace {

using platform::Ease;
using platform::Tweens;
using SkipButton = UI::G000_battle::com_skiplevel;

constexpr float kPopScale = 2;
constexpr float kCardScale = 0.15f;

LevelDataCtrl& Data() { return LevelDataCtrl::Instance(); }

// `count` cells, lit from `first` up to but not including `end`.
std::vector<Payload> Lamps(int count, int first, int end) {
    // With 7 knives of which 2 are used, Lamps(7, 2, 7) gives two dark cells and then five lit
    // ones.
    std::vector<Payload> lamps;
    for (int index = 0; index < count; ++index) lamps.emplace_back(index >= first && index < end);
    return lamps;
}

}  // namespace

void GamePlayUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G000_battle", .assetName = "com_battle", .layerType = UILayerType::Normal};
}

void GamePlayUI::OnBind() {
    // Fires on the press and not on the release, so a shot doesn't wait for the finger to lift.
    ui->btn_shoot->onTouchBegin.Add(Bind(&Ctrl(), &GamePlayUICtrl::OnShootClick));
    ui->btn_shoot->soundVolumeScale = 0;
    ui->btn_skiplevel->onClick.Add(Bind(&Ctrl(), &GamePlayUICtrl::OnSkipLevelClick));
}

void GamePlayUI::OnOpen(const Payload&) {
    knifeItems.Attach(*ui->list_knife);
    stageItems.Attach(*ui->list_normalStage);
    keyItems.Attach(*ui->list_key);
    RefreshDisplay();
    RefreshSkipLevelCD();
    RefreshKeyDisplay();
    ShowEffect(*ui->com_flyKeyItem->graph_particle, "Effect/FlyKeyParticleEffect");
    ShowEffect(*ui->com_flyDiamondItem->graph_particle, "Effect/DiamondParticle", 0.6f);
    ShowEffect(*ui->com_flyCashItem->graph_particle, "Effect/CashParticle", 0.7f);
    paypalGraphs = {ui->img_paypal1, ui->img_paypal2, ui->img_paypal3, ui->img_paypal4, ui->img_paypal5};
    for (const auto& card : paypalGraphs) card->SetScale(kCardScale);
}

void GamePlayUI::RefreshDisplay() {
    const LevelDataCtrl& data = Data();
    ui->text_score->SetText(ToText(data.CurrentScore()));
    ui->text_bettlelevel->SetText(Format("LEVEL:{0}", data.CurrentLevelID()));
    ui->text_stage->SetText(Format("STAGE:{0}", data.CurrentStage));
    const LevelType type = data.CurrentLevelType();
    ui->list_normalStage->SetVisible(type == LevelType::Normal);
    ui->com_bossStage->SetVisible(type == LevelType::Boss);
    ui->com_diamondStage->SetVisible(type == LevelType::Diamond);
    ui->com_cashStage->SetVisible(type == LevelType::Cash);
    const int knifeCount = data.CurrentStageTotalKnifeCount();
    knifeItems.Show(Lamps(knifeCount, data.CurrentStageUsedKnifeCount(), knifeCount));
    // The current stage is lit too: stage 2 of 5 lights the first two marks.
    stageItems.Show(Lamps(data.CurrentLevelMaxStage(), 0, data.CurrentStage));
    // Only ever shows the button. A refresh that arrives after the game is over must not bring
    // back what HideSkipLevel hid.
    if (data.CurrentGameState != GameState::GameOver) ui->btn_skiplevel->SetVisible(true);
}

void GamePlayUI::HideSkipLevel() { ui->btn_skiplevel->SetVisible(false); }

void GamePlayUI::RefreshKeyDisplay() { keyItems.Show(Lamps(CommonVOStatic::keyMax, 0, Data().CurrentKeyCount())); }

void GamePlayUI::RefreshSkipLevelCD() {
    // Ends an earlier countdown first, so two timers never run at once, and leaves the button in
    // its ready state when no cool-down is left.
    StopCountDown();
    if (GamePlayUICtrl::SkipSecondsLeft() <= 0) return;
    tickTimer = TimerUtil::GlobalTimer().AddLoopTimer(1, Bind(this, &GamePlayUI::RefreshCountDown));
}

void GamePlayUI::RefreshCountDown() {
    const int secondsLeft = GamePlayUICtrl::SkipSecondsLeft();
    if (secondsLeft <= 0) return StopCountDown();
    ui->btn_skiplevel->text_skiptime->SetText(DateUtils::GetTimeDiffMinuteAndSecond(secondsLeft));
    ui->btn_skiplevel->cont_skiplevel->SetSelectedIndex(SkipButton::Skiplevel_2);
}

void GamePlayUI::StopCountDown() {
    // Clears the field before disposing the timer, so a repeated call finds nothing left to
    // dispose.
    if (tickTimer) std::exchange(tickTimer, nullptr)->Dispose();
    ui->btn_skiplevel->cont_skiplevel->SetSelectedIndex(SkipButton::Skiplevel_1);
}

void GamePlayUI::Fly(platform::ui::Widget& item, Vec2 end, Action onArrival) {
    // An earlier flight still running would fight over the position and scale, and its completion
    // would hide the item midway.
    Tweens::KillAll(item);
    item.SetVisible(true);
    item.SetPosition(DropPosition());
    item.SetScale(0);
    // Unscaled time keeps the flight moving when game time is slowed. The item grows to twice its
    // size in 0.6 seconds, then shrinks and moves together in 1 second.
    Tweens::Sequence()
        .SetUnscaled()
        .SetTarget(item)
        .Append(item.TweenScale(Vec2(kPopScale), TimeConst::FlyKeyScaleOutDuration).SetEase(Ease::OutBack))
        .Append(item.TweenScale(Vec2(1), TimeConst::FlyKeyMoveDuration).SetEase(Ease::OutCubic))
        .Join(item.TweenMove(end, TimeConst::FlyKeyMoveDuration).SetEase(Ease::OutCubic))
        .OnComplete(Bind(&item, [&item, onArrival] {
            item.SetVisible(false);
            onArrival();
        }));
}

void GamePlayUI::PlayFlyKeyEffect() {
    // One picture serves every key: a key that is still on its way lands at once.
    if (ui->com_flyKeyItem->IsVisible()) RefreshKeyDisplay();
    Fly(*ui->com_flyKeyItem, ui->gld_flyKeyEndPos->Position(), Bind(this, &GamePlayUI::RefreshKeyDisplay));
}

void GamePlayUI::FlyPayPal(float amount) {
    ui->com_flyPayPal->text_addDiamond->SetText(Format("+{0:F2}", amount));
    // Starts and ends at the same point, so the amount pops up, shrinks and vanishes in place
    // while only the cards travel.
    Fly(*ui->com_flyPayPal, DropPosition());

    // An old tween left running could finish and hide cards that have just set off again.
    for (const platform::Tween& tween : paypalFlyTweens) tween.Kill();
    paypalFlyTweens = FlyIcons(paypalGraphs, ui->gld_flyPayPalEndPos->Position());
    // Needs at least one tween in the list; the end of the last one hides all five cards.
    paypalFlyTweens.back().OnComplete(Bind(this, [this] {
        for (const auto& card : paypalGraphs) card->SetVisible(false);
    }));
}

void GamePlayUI::PlayFlyDiamondEffect(int) { Fly(*ui->com_flyDiamondItem, ui->gld_flyDiamondEndPos->Position()); }

void GamePlayUI::PlayFlyCashEffect(float) { Fly(*ui->com_flyCashItem, ui->gld_flyCashEndPos->Position()); }

}  // namespace tarvok
