/*
 * Presents a drop in two ways: a text with the amount, or icons that travel to the matching
 * balance. Both windows read the same kind of payload, whose type picks cash or diamonds. FlyIcons
 * sets the icons out at the drop point and animates them, and the icon window hangs its own
 * closing on the tween that ends last.
 */
#include "game/lobby/fly/fly_ui.h"

#include "game/app/common/ui_helpers.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/lobby/shared/transform_const.h"
#include "platform/scene/scene_object.h"

namespace tarvok {

// Reads the scene anchor on each call, so KeySpawnPosition must already be set by the game
// environment.
Vec2 DropPosition() { return UICoordHelper::Instance().GetUIPosition(TransformConst::KeySpawnPosition->Position()); }

std::vector<platform::Tween> FlyIcons(std::span<const Handle<platform::ui::Image>> icons, Vec2 end) {
    constexpr float kArrivalAlpha = 0.5f;
    std::vector<platform::Tween> tweens;
    float delay = 0;
    for (const auto& icon : icons) {
        icon->SetVisible(true);
        icon->SetAlpha(1);
        icon->SetPosition(DropPosition());
        tweens.push_back(icon->TweenFade(kArrivalAlpha, TimeConst::FlyDiamondDuration).SetDelay(delay));
        // Added after the fade with the same delay and duration, so the final entry of the result
        // belongs to the icon that arrives last.
        tweens.push_back(icon->TweenMove(end, TimeConst::FlyDiamondDuration).SetDelay(delay));
        // With five icons, the last one sets off four gaps after the first.
        delay += TimeConst::FlyDiamondGap;
    }
    return tweens;
}

void FlyNumberUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G012_number", .assetName = "com_flyNumber", .layerType = UILayerType::Normal};
}

void FlyNumberUI::OnOpen(const Payload& args) {
    using Number = UI::G012_number::com_number2;
    const auto& info = args.As<FlyNumberInfo>();
    const bool isCash = info.type == FlyNumberType::Cash;
    ui->com_number->cont_number->SetSelectedIndex(isCash ? Number::Number_cash : Number::Number_diamond);
    // Cash of 1.5 reads +1.50, while 5 diamonds read +5.
    ui->com_number->text_number->SetText(isCash ? Format("+{0:F2}", info.cash) : Format("+{0}", info.diamond));
}

void FlyPropertyUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G013_flyDiamond", .assetName = "com_flyProperty", .layerType = UILayerType::Normal};
}

void FlyPropertyUI::OnBind() {
    diamondGraphs = {ui->graph_diamond1, ui->graph_diamond2, ui->graph_diamond3, ui->graph_diamond4,
                     ui->graph_diamond5};
    cashGraphs = {ui->graph_cash1, ui->graph_cash2, ui->graph_cash3, ui->graph_cash4, ui->graph_cash5};
    // Both sets start hidden because FlyIcons shows just the one it is given.
    for (const auto& icon : diamondGraphs) icon->SetVisible(false);
    for (const auto& icon : cashGraphs) icon->SetVisible(false);
}

void FlyPropertyUI::OnOpen(const Payload& args) {
    const auto tweens = args.As<FlyPropertyInfo>().type == FlyPropertyType::Cash
                            ? FlyIcons(cashGraphs, ui->gld_flyCashEndPos->Position())
                            : FlyIcons(diamondGraphs, ui->gld_flyDiamondEndPos->Position());
    // Needs at least one flown icon, which the fixed arrays of five guarantee.
    tweens.back().OnComplete(Bind(this, &BaseUI::Close));
}

FlyNumberUICtrl::FlyNumberUICtrl() : MultiScreenCtrl(UICtrlMsg::FlyNumberUI_Open, UICtrlMsg::FlyNumberUI_Close) {}

void FlyNumberUICtrl::AddListener() {
    CloseOn(GamePlayDispatcher::Instance(), GamePlayMsg::LevelWin);
    CloseOn(GamePlayDispatcher::Instance(), GamePlayMsg::LevelFailed);
}

FlyPropertyUICtrl::FlyPropertyUICtrl()
    : MultiScreenCtrl(UICtrlMsg::FlyPropertyUI_Open, UICtrlMsg::FlyPropertyUI_Close) {}

}  // namespace tarvok
