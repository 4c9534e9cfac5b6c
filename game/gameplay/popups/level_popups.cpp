/*
 * Fills in four pop-ups and wires their buttons to their controllers. What they show is read from
 * LevelDataCtrl at the moment of opening, so a later change there does not reach an open screen.
 * The skip question leads through a video to LevelSystem::LevelSkip, and only a successful answer
 * gets that far. The intro needs no button, as a delayed call closes it.
 */
#include "game/gameplay/popups/level_popups.h"

#include "framework/resources/media/audio_mgr.h"
#include "game/app/common/game_const.h"
#include "game/app/common/ui_effects.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/gameplay/level/level_system.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {
namespace {

// The same for all three intros, whatever the length of their entrances.
constexpr float kIntroSeconds = 2;

// Assigning the result replaces the whole UIInfo, so fields not named here return to their
// defaults.
UIInfo Popup(const char* package, const char* component, UILayerType layer) {
    return {.packageName = package,
            .assetName = component,
            .layerType = layer,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

}  // namespace

void BossAppearUI::SetUIInfo(UIInfo& info) { info = Popup("G010_bossAppear", "com_bossAppear", UILayerType::Top); }

void BossAppearUI::OnOpen(const Payload&) {
    // Called for all three intros, so that the two that do not match are hidden as well. A normal
    // level would match none and show no intro.
    const auto present = [](LevelType type, platform::ui::Widget& intro, platform::ui::Transition& entrance,
                            std::string_view sound) {
        intro.SetVisible(type == LevelDataCtrl::Instance().CurrentLevelType());
        entrance.Play();
        // All three entrances play, but only the visible one may sound; without this test three
        // sounds would start together.
        if (intro.IsVisible()) AudioMgr::Instance().PlayDynamicEffect(sound);
    };
    auto& boss = *ui->com_bossLevelAnimation;
    auto& diamonds = *ui->com_diamondLevelAnimation;
    auto& cash = *ui->com_cashLevelAnimation;
    present(LevelType::Boss, boss, *boss.tra_boss, AudioPathConst::Sound_BossAppear);
    present(LevelType::Diamond, diamonds, *diamonds.tra_diamonds, AudioPathConst::Sound_DiamondAppear);
    present(LevelType::Cash, cash, *cash.tra_boss, AudioPathConst::Sound_CashAppear);
    platform::Tweens::DelayedCall(kIntroSeconds, Bind(this, &BaseUI::CtrlCloseUI));
}

BossAppearUICtrl::BossAppearUICtrl() : ScreenCtrl(UICtrlMsg::BossAppearUI_Open, UICtrlMsg::BossAppearUI_Close) {}

void CashCongratulationUI::SetUIInfo(UIInfo& info) {
    info = Popup("G011_claimcash", "com_claimcash", UILayerType::Highest);
}

void CashCongratulationUI::OnOpen(const Payload&) {
    ui->btn_claim->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
    // Two decimals, so 1.5 reads 1.50.
    ui->com_cash->text_cash->SetText(ToText(LevelDataCtrl::Instance().CurrentLevelAddedCash, "F2"));
    ShowEffect(*ui->graph_rain, GameConst::moneyRainTemplatePath);
}

CashCongratulationUICtrl::CashCongratulationUICtrl()
    : ScreenCtrl(UICtrlMsg::CashCongratulationUI_Open, UICtrlMsg::CashCongratulationUI_Close) {}

void SkipLevelUI::SetUIInfo(UIInfo& info) { info = Popup("G009_skiplevel", "com_skiplevel", UILayerType::Normal); }

// The handlers belong to the controller, which also receives the video's answer.
void SkipLevelUI::OnBind() {
    ui->com_dialog->btn_yes->onClick.Add(Bind(&Ctrl(), &SkipLevelUICtrl::OnSkipLevelClick));
    ui->com_dialog->btn_no->onClick.Add(Bind(&Ctrl(), &SkipLevelUICtrl::OnCancelClick));
}

SkipLevelUICtrl::SkipLevelUICtrl() : ScreenCtrl(UICtrlMsg::SkipLevelUI_Open, UICtrlMsg::SkipLevelUI_Close) {}

// Asks for the video only; the skip waits for the callback.
void SkipLevelUICtrl::OnSkipLevelClick() {
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &SkipLevelUICtrl::OnWatchAdsCallBack));
}

// On false nothing changes here and the level is not skipped.
void SkipLevelUICtrl::OnWatchAdsCallBack(bool isSuccess) {
    if (isSuccess) GameCtrl::Instance().levelSystem->LevelSkip();
}

void GetChristmasKnifeUI::SetUIInfo(UIInfo& info) {
    info = Popup("G019_claimKnife", "com_claimKnife", UILayerType::Top);
}

void GetChristmasKnifeUI::OnBind() {
    ui->btn_knifeClaim->onClick.Add(Bind(&Ctrl(), &GetChristmasKnifeUICtrl::OnClaimClick));
}

GetChristmasKnifeUICtrl::GetChristmasKnifeUICtrl()
    : ScreenCtrl(UICtrlMsg::GetChristmasKnifeUI_Open, UICtrlMsg::GetChristmasKnifeUI_Close) {}

// Game_Start only requests the opening; CanOpen still decides, and it refuses.
void GetChristmasKnifeUICtrl::AddListener() { OpenOn(ctrlDispatcher, CtrlMsg::Game_Start); }

// The claim is recorded before closing, so whatever runs on the close already finds it set.
void GetChristmasKnifeUICtrl::OnClaimClick() {
    PreferencesMgr::Instance().SetHasGetChristmasKnife(true);
    Close();
}

}  // namespace tarvok
