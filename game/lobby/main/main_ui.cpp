/*
 * Fills the lobby when it opens and keeps it current while it stays open. The view turns clicks
 * into open messages for other screens, and a loop timer polls for pending invites and redeemable
 * cash to set the red points. The controller opens the lobby on Game_Start and passes on
 * preference changes only while it is open. A change missed in between is no loss, since opening
 * reads the level, score and knife again.
 */
#include "game/lobby/main/main_ui.h"

#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/text/number_parser.h"
#include "framework/net/channel/channel.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/gp_card/gp_card_exchange_model.h"
#include "game/cash/gp_card/gp_card_task_model.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/lobby/shared/sprite_helper.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/social/invite/invited_wake_up_global.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/widgets/image.h"

namespace tarvok {
namespace {

using namespace UI::G001_main;

constexpr float kRedPointSeconds = 2;

void OpenScreen(MsgId openMsg) { UICtrlDispatcher::Instance().Dispatch(openMsg); }

// Used when a jump goes back to an earlier level, which becomes the new base for the card task.
// The message goes out last, so that listeners find the fields already reset.
void ResetGooglePlayCardProgress(int baseLevel) {
    auto& task = GetModel<GPCardTaskModel>();
    task.SetCDTimeStamp(0);
    task.SetCurrentProgressIndex(0);
    task.SetGPTaskBaseLevel(baseLevel);
    task.SetGPTaskID(0);

    auto& balance = GetModel<GPCardExchangeModel>();
    balance.SetGooglePlayCardID(0);
    balance.SetTotalGooglePlayCard(0);
    balance.SetTodayAddGPCardCount(0);
    ModelDispatcher::Instance().Dispatch(ModelMsg::Database_UpdateGPCard);
}

}  // namespace

void MainUI::SetUIInfo(UIInfo& info) { info = {.packageName = "G001_main", .assetName = "com_main"}; }

void MainUI::InitUICom() {
    const auto opens = [this](platform::ui::Widget& button, MsgId openMsg) {
        // openMsg is copied into the handler, which outlives this call; a reference would dangle
        // by the time of the click.
        button.onClick.Add(Bind(this, [openMsg] { OpenScreen(openMsg); }));
    };
    opens(*ui->btn_head, UICtrlMsg::SettingUI_Open);
    opens(*ui->com_setting->btn_wakeup, UICtrlMsg::C_OpenWakeUpUI);
    opens(*ui->com_setting->btn_exchange, UICtrlMsg::C_OpenRedeemUI);
    opens(*ui->com_setting->btn_invite, UICtrlMsg::C_OpenInviteUI);
    opens(*ui->com_setting->btn_lottery, UICtrlMsg::C_OpenRaffleUI);
    opens(*ui->com_setting->btn_activity, UICtrlMsg::ActivityUI_Open);
    ui->btn_play->onClick.Add(Bind(this, &MainUI::OnKnifeEvent));
    ui->btn_xmas->onClick.Add(Bind(this, &MainUI::OnXmasEvent));
    ui->gh_gameStart->onClick.Add(Bind(this, &MainUI::OnGamePlayEvent));
    // Sets the button for this opening; a later change of the switch arrives through the
    // Module_GiftSwitchChange listener.
    RefreshXMasEntry();
}

void MainUI::OnOpen(const Payload& /*args*/) {
    UpdateHeadInfo();
    UpdateLevelInfo();
    UpdateScoreInfo();
    UpdataKnifeInfo();
    timerInfo = TimerUtil::GamePlayTimer().AddLoopTimer(kRedPointSeconds, Bind(this, &MainUI::OnRedPointEvent));
    InitJumpLevel();
    RefreshDisplayForDrellun();
    KeepBackground();
}

// The lobby comes back after every level, often after its background has gone unseen for long: it stays on the
// device rather than be decoded again on the frame that brings the lobby back.
void MainUI::KeepBackground() {
    if (!platform::Graphics::IsDrawing()) return;
    // Looks at direct children only, so an image nested in a component is not reached. Images
    // without a sprite or texture are passed over.
    for (const auto& child : baseUI->Children()) {
        const auto* image = dynamic_cast<const platform::ui::Image*>(child.get());
        if (image && image->GetSprite() && image->GetSprite()->GetTexture()) image->GetSprite()->GetTexture()->Ready();
    }
}

void MainUI::OnClose() {
    // Left running, the timer would go on calling OnRedPointEvent for a closed lobby.
    if (timerInfo) timerInfo->Dispose();
}

void MainUI::UpdateHeadInfo() { CommonGlobal::Instance().GetUserHead(*ui->btn_head->com_head->gld_head); }

void MainUI::UpdateLevelInfo() { ui->text_level->SetText(Format("LEVEL：{0}", PreferencesMgr::Instance().Level())); }

void MainUI::UpdateScoreInfo() {
    ui->text_score->SetText(Format("SCORE：{0}", PreferencesMgr::Instance().Max_score()));
}

void MainUI::UpdataKnifeInfo() {
    const KnifeVOModel& knives = KnifeVOModel::Instance();
    auto knife = knives.GetVO(PreferencesMgr::Instance().SelectKnifeID());
    // A stored id without an entry in the table falls back to the first knife, so that the lobby
    // still has a picture to show.
    if (!knife) knife = knives.GetFirstVO();
    ui->gld_knife->SetSprite(SpriteHelper::Instance().GetSprite(knife->spritePath));
}

void MainUI::RefreshXMasEntry() { ui->btn_xmas->SetVisible(CommonGlobal::Instance().GiftSwitch()); }

void MainUI::RefreshDisplayForDrellun() { ui->cont_drellunLogo->SetSelectedIndex(com_main::Drellunlogo_hide); }

void MainUI::InitJumpLevel() {
    // The jump field and button show only on a debug channel. The click handler is added either
    // way, but a hidden button gets no clicks.
    const bool isDebug = Channel::Current().debug();
    ui->input_level->SetVisible(isDebug);
    ui->btn_levelJump->SetVisible(isDebug);
    ui->btn_levelJump->onClick.Add(Bind(this, &MainUI::OnJumpLevelClick));
}

// The order counts: the first two checks raise comSettingRedPoint and the last one reads it. Run
// first, the last would show a new mark one round late, which is 2 seconds.
void MainUI::OnRedPointEvent() {
    UpdataWakeUpRedPoint();
    UpdataRedeemRedPoint();
    UpdataComSettingRedPoint();
}

void MainUI::UpdataWakeUpRedPoint() {
    const bool isPending = InvitedWakeUpGlobal::Instance().SummaryPending() > 0;
    ui->com_setting->btn_wakeup->cont_wakeup->SetSelectedIndex(isPending ? btn_wakeup::Wakeup_something
                                                                         : btn_wakeup::Wakeup_nothing);
    // Or-ing can only raise the flag, so a check that finds nothing does not hide what the other
    // found.
    comSettingRedPoint |= isPending;
}

void MainUI::UpdataRedeemRedPoint() {
    const CommonGlobal& common = CommonGlobal::Instance();
    // With the gift switch off, both the button's page and the shared flag keep their last state.
    if (!common.GiftSwitch()) return;
    const bool canRedeem = common.CanRedeemCash();
    ui->com_setting->btn_exchange->cont_exchange->SetSelectedIndex(canRedeem ? btn_exchange::Exchange_something
                                                                             : btn_exchange::Exchange_nothing);
    comSettingRedPoint |= canRedeem;
}

void MainUI::UpdataComSettingRedPoint() {
    ui->com_setting->cont_redPoint->SetSelectedIndex(comSettingRedPoint ? com_setting::Redpoint_on
                                                                        : com_setting::Redpoint_off);
}

void MainUI::OnKnifeEvent() {
    OpenScreen(UICtrlMsg::SelectKnifeUI_Open);
    ChannelMgr::Instance().SendStatisticEvent("choose_knife_ui_click");
}

void MainUI::OnXmasEvent() {
    ChannelMgr::Instance().SendStatisticEvent("christmas_main_ui_click");
    OpenScreen(UICtrlMsg::PayPalActivityUI_Open);
}

void MainUI::OnGamePlayEvent() {
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Play_Game);
    CtrlCloseUI();
}

void MainUI::OnJumpLevelClick() {
    // Empty or non-numeric text gives no value, and the click then changes nothing.
    const std::optional<int> level = TryParseNumber<int32_t>(ui->input_level->Text());
    if (!level) return;
    LevelDataCtrl& levelData = LevelDataCtrl::Instance();
    // Compared before the new level is stored below, or the two would be equal. From level 30, a
    // jump to 12 clears the card progress and makes 12 its base level; a jump to 40 leaves the
    // progress alone.
    if (*level < levelData.CurrentLevelID()) ResetGooglePlayCardProgress(*level);
    PreferencesMgr::Instance().SetLastLevelType(static_cast<int>(LevelType::Boss));
    levelData.SetCurrentLevelID(*level);
}

MainUICtrl::MainUICtrl() : ScreenCtrl(UICtrlMsg::MainUI_Open, UICtrlMsg::MainUI_Close) {}

void MainUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &MainUICtrl::GameStartEvent));
    Listen(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, IfOpen(&MainUI::RefreshXMasEntry));
    // Dispatchers are split by value type: the level and the knife id are whole numbers, while the
    // best score is a double and needs another one.
    auto& wholeNumbers = PreferencesDispatcher<int>::Instance();
    Listen(wholeNumbers, PreferencesMsg::level, Bind(this, &MainUICtrl::RefreshLevelInfo));
    Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::max_score,
           Bind(this, &MainUICtrl::RefreshMaxScoreInfo));
    Listen(wholeNumbers, PreferencesMsg::selectKnifeID, Bind(this, &MainUICtrl::OnSelectKnifeIDEvent));
}

void MainUICtrl::OnOpening(const Payload& /*args*/) { CommonConst::RewardUIIsNeedMask = false; }

void MainUICtrl::GameStartEvent() {
    // Comes before GameStartProcess, so listeners to that message run after the lobby has been
    // told to open.
    Open();
    ctrlDispatcher->Dispatch(CtrlMsg::GameStartProcess);
}

void MainUICtrl::RefreshLevelInfo() {
    if (IsOpen()) ui->UpdateLevelInfo();
}

void MainUICtrl::RefreshMaxScoreInfo() {
    if (IsOpen()) ui->UpdateScoreInfo();
}

void MainUICtrl::OnSelectKnifeIDEvent() {
    if (IsOpen()) ui->UpdataKnifeInfo();
}

}  // namespace tarvok
