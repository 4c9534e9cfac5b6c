/*
 * The popup's view shows level, stage and score and runs a count-down bar, while its controller
 * owns the video and the flag extraLifeStatus. Three ways lead out. The bar running down or a
 * refusal goes through GameOverEvent, which dispatches Play_NoExtraLife, and a watched video comes
 * back to AdExtraLifeCallback, which dispatches Play_ExtraLife. The ad button pauses bar and sound
 * before it asks for the video, and a failed video calls SetDownTimeTweener to let both run on
 * from where they stopped.
 */
#include "game/gameplay/results/extra_life_ui.h"

#include "framework/core/log/log_util.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/gameplay/results/bonus_video.h"
#include "game/gameplay/results/entrance_cover.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/statistic_const.h"

namespace tarvok {

void ExtraLifeUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G003_renewal", .assetName = "com_battle", .layerType = UILayerType::Normal};
}

void ExtraLifeUI::OnOpenBefore(const Payload&) {
    ui->pb_downTime->SetValue(ui->pb_downTime->Max());
    ui->btn_nothanks->onClick.Add(Bind(this, &ExtraLifeUI::NoThanksEvent));
    ui->btn_ad->onClick.Add(Bind(this, &ExtraLifeUI::AdExtraLifeEvent));
}

void ExtraLifeUI::OnOpen(const Payload&) {
    const LevelDataCtrl& data = LevelDataCtrl::Instance();
    ShowLevelType();
    ui->text_level->SetText(Format("LEVEL:{0}", data.CurrentLevelID()));
    ui->text_stage->SetText(Format("STAGE:{0}", data.CurrentStage));
    ui->text_number->SetText(ToText(data.CurrentScore()));
    PlayCoveredEntrance(*ui, *ui->tra_extraLife);
    SetDownTimeTweener();
    // The refusals are counted across openings by NoThanksEvent. Below the limit the button gets
    // its delayed appearance; from the limit on, nothing is scheduled for it here.
    if (PreferencesMgr::Instance().ExtraLifeNoThanksTimes() < CommonVOStatic::noThanksUiClick) {
        ShowAfterAdCountDown(*ui->btn_nothanks);
    }
}

void ExtraLifeUI::OnClose() {
    AudioMgr::Instance().StopOnceEffect();
    // Without the kill, a bar still running could reach its end after the close and report a lost
    // level through GameOverEvent.
    tweener.Kill();
}

void ExtraLifeUI::ShowLevelType() {
    using Mark = UI::G003_renewal::com_level;
    const LevelDataCtrl& data = LevelDataCtrl::Instance();
    // The pages are in the order of the level types.
    ui->com_arrowd->cont_level->SetSelectedIndex(static_cast<int>(data.CurrentLevelType()));
    // Only normal levels have a row of stage marks; the other types are told apart by the page
    // alone.
    if (data.CurrentLevelType() != LevelType::Normal) return;
    platform::ui::List& marks = *ui->com_arrowd->list_level;
    marks.SetItemCount(data.CurrentLevelMaxStage());
    // With CurrentStage at 3, the marks 0, 1 and 2 are set to finished. CurrentStage must not
    // exceed the item count set above, or ChildAt would be asked for a mark that the list does not
    // have.
    for (int stage = 0; stage < data.CurrentStage; ++stage) {
        Cast<Mark>(marks.ChildAt(stage)).cont_finish->SetSelectedIndex(Mark::Finish_finish);
    }
}

void ExtraLifeUI::SetDownTimeTweener() {
    // A live tween means that a video interrupted the count-down, so the bar continues instead of
    // starting over at its full time.
    if (tweener) {
        tweener.Resume();
        return AudioMgr::Instance().ContinuousOnceEffect();
    }
    tweener = ui->pb_downTime->TweenValue(0, CommonVOStatic::continueCountDown)
                  .OnComplete(Bind(this, &ExtraLifeUI::GameOverEvent));
    AudioMgr::Instance().PlayOnceEffect(AudioPathConst::Sound_Timer);
}

void ExtraLifeUI::GameOverEvent() {
    // While the video is up, neither the end of the bar nor a refusal may lose the level.
    if (Ctrl().extraLifeStatus) return;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Play_NoExtraLife);
    CtrlCloseUI();
}

void ExtraLifeUI::NoThanksEvent() {
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    preferences.SetExtraLifeNoThanksTimes(preferences.ExtraLifeNoThanksTimes() + 1);
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::continue_ui_nothanks_click);
    GameOverEvent();
}

void ExtraLifeUI::AdExtraLifeEvent() {
    tweener.Pause();
    AudioMgr::Instance().PauseOnceEffect();
    Ctrl().AdExtraLifeEvent();
}

ExtraLifeUICtrl::ExtraLifeUICtrl() : ScreenCtrl(UICtrlMsg::ExtraLifeUI_Open, UICtrlMsg::ExtraLifeUI_Close) {}

// A knife can strike while the skip video runs; the count-down must not lose the level that the video then wins.
void ExtraLifeUICtrl::AddListener() { CloseOn(GamePlayDispatcher::Instance(), GamePlayMsg::LevelWin); }

void ExtraLifeUICtrl::OnOpening(const Payload&) { ChannelMgr::Instance().PreloadVideoAd(); }

void ExtraLifeUICtrl::AdExtraLifeEvent() {
    // Set before the video is requested: a callback that ran inside ShowVideoAd would otherwise
    // clear the flag first and have it set again behind its back.
    extraLifeStatus = true;
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &ExtraLifeUICtrl::AdExtraLifeCallback));
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::continue_ad_click);
}

void ExtraLifeUICtrl::AdExtraLifeCallback(bool isSuccess) {
    // A LevelWin during the video closes the popup, and then there is nothing left to continue or
    // resume.
    if (!IsOpen()) return;
    if (!isSuccess) {
        // Cleared before the bar resumes, since GameOverEvent ignores the end of the count-down as
        // long as the flag is set.
        extraLifeStatus = false;
        ui->SetDownTimeTweener();
        return LogUtil::Log("----- 观看续命广告失败 -----");
    }
    ctrlDispatcher->Dispatch(CtrlMsg::Play_ExtraLife);
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::continue_ad_click_suc);
    Close();
}

}  // namespace tarvok
