/*
 * The controller rolls multiplier and diamonds in OnOpening, and the view then shows them on one
 * of two pages, depending on whether the day can still pay a level reward. HomeEvent and
 * NoThanksEvent both go through Decline, which pays the reward once and raises the count that the
 * next multiplier is drawn from. AdWinCallback pays it `times` over and redraws that count. The
 * bonus video is a separate way out through AdWatchCallback. IsLeaving guards these exits, so that
 * the first one to begin shuts out the others.
 */
#include "game/gameplay/results/win_ui.h"

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/game_const.h"
#include "game/app/common/ui_effects.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/daily_output/daily_output_ctrl.h"
#include "game/cash/daily_output/daily_output_global.h"
#include "game/cash/gp_card/gp_card_exchange_model.h"
#include "game/config/tables/level_tables.h"
#include "game/config/tables/reward_tables.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/gameplay/level/level_end_ctrl.h"
#include "game/gameplay/results/entrance_cover.h"
#include "game/gameplay/results/win_model.h"
#include "game/services/ads/ad_global.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/animation/armature.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

using platform::Armature;
using UI::G005_win::com_win;

constexpr int kFirstDressedTimes = 2;  // The multiplier of the button's first look.
constexpr float kCountUpSeconds = 1;
constexpr float kFlashScale = 130;
constexpr float kKnifeLightScale = 100;

void SendEvent(const std::string& event) { ChannelMgr::Instance().SendStatisticEvent(event); }
// Asked afresh at each use, so the answer can change once a grant has been booked.
bool CanPayLevelReward() { return DailyOutputGlobal::Instance().CanOutPutLevelRewards(); }

}  // namespace

void WinUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G005_win", .assetName = "com_win", .layerType = UILayerType::Normal, .isTickUpdate = true};
}

void WinUI::OnOpenBefore(const Payload&) {
    ui->btn_home->onClick.Add(Bind(&Ctrl(), &WinUICtrl::HomeEvent));
    ui->btn_rewardAd->onClick.Add(Bind(&Ctrl(), &WinUICtrl::AdWinEvent));
    ui->btn_ad->onClick.Add(Bind(&Ctrl(), &WinUICtrl::AdWatchEvent));
    ui->btn_nothanks->onClick.Add(Bind(&Ctrl(), &WinUICtrl::NoThanksEvent));
    ui->btn_winbtn->onClick.Add(Bind(&Ctrl(), &WinUICtrl::KnifeEvent));
    ui->btn_winbtn->tra_winknife->SetHook("PlayLight", Bind(this, &WinUI::PlayKnifeLight));
}

void WinUI::OnOpen(const Payload&) {
    // Level and score come from LevelEndCtrl's record of the level played; the amounts are those
    // that the controller has already rolled, so OnOpening has to come before this.
    const auto& ending = GetCtrl<LevelEndCtrl>();
    ui->text_level->SetText(Format("LEVEL:{0}", ending.playedLevel));
    ui->text_number->SetText(ToText(ending.playedScore));
    ui->text_loadernumber->SetText(Format("+{0}", Ctrl().levelRewards));
    ui->btn_rewardAd->text_number->SetText(Format("×{0}", Ctrl().times));
    ui->btn_ad->text_number->SetText(Format("+{0}", Ctrl().bonus.adRewards));
    ui->gld_win->SetUrl(GetModel<WinModel>().GetRewardUrl(Ctrl().times));
    if (CanPayLevelReward()) {
        ShowRewardPage();
    } else {
        ui->cont_showStatus->SetSelectedIndex(com_win::Showstatus_adWatch);
        PlayCoveredEntrance(*ui, *ui->tra_watchAd);
    }
    ShowAfterAdCountDown(*ui->btn_nothanks);
    // Dresses the bonus button at once instead of leaving it bare until the first tick.
    Update();
}

void WinUI::ShowRewardPage() {
    ui->cont_showStatus->SetSelectedIndex(com_win::Showstatus_reward);
    PlayCoveredEntrance(*ui, *ui->tra_win);
    platform::ui::Controller& look = *ui->btn_rewardAd->cont_bgstatus;
    // The pages start at a multiplier of 2: times 2 selects page 0 and times 5 page 3. A
    // multiplier without a page of its own leaves the button's look as it is.
    const int page = Ctrl().times - kFirstDressedTimes;
    if (page >= 0 && page < look.PageCount()) look.SetSelectedIndex(page);
    ShowBigFlash(*ui->gh_bigFlash, kFlashScale);
}

void WinUI::Update() { Ctrl().bonus.Dress(*ui->btn_ad); }

void WinUI::PlayKnifeLight() {
    // The hook can fire repeatedly during the button's transition; the effect is created the first
    // time and merely replayed after that.
    if (!knifeLight) knifeLight = ShowEffect(*ui->btn_winbtn->gh_knifeLight, GameConst::knifeLight, kKnifeLightScale);
    knifeLight->GetComponent<Armature>().Play("50009", 1);
}

void WinUI::AddShowRewardTextTween(Action onShown) {
    const auto show = [this](int value) { ui->text_allReward->SetText(Format("+{0}", value)); };
    // Times 3 with 20 diamonds counts from 0 to 60. The tween is kept so that OnClose can stop it
    // before it writes to a closed screen.
    twn = platform::Tweens::Value(0, Ctrl().times * Ctrl().levelRewards, kCountUpSeconds, Bind(this, show));
    // The way onward hangs on this transition, not on the end of the count-up.
    ui->tra_allReward->Play(std::move(onShown));
}

void WinUI::AddRain() { ShowEffect(*ui->gh_rain, GameConst::diamondsRainTemplatePath); }

WinUICtrl::WinUICtrl() : ScreenCtrl(UICtrlMsg::WinUI_Open, UICtrlMsg::WinUI_Close) {}

void WinUICtrl::OpenUI(const Payload& args) {
    ScreenCtrl::OpenUI(args);
    // The card popup is requested only after the win screen's own opening has been carried out.
    if (!LevelDataCtrl::Instance().CurrentLevelConfig().gpCardRewards) return;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GPCardCongratulationUI_Open, Payload::Share(GPCardCongratulationInfo{}));
}

void WinUICtrl::OnOpening(const Payload&) {
    times = GetModel<WinModel>().GetRewardTimes(PreferencesMgr::Instance().NoClaimWinRewardNumber());
    bonus.Offer();
    const LevelDataCtrl& data = LevelDataCtrl::Instance();
    // A level skipped by video pays the fixed amount from its configuration; a level that was
    // played rolls one from today's range.
    if (data.IsWatchAdsSkipLevel) {
        levelRewards = data.CurrentLevelConfig().skipLevelRewards;
    } else if (CanPayLevelReward()) {
        const std::vector<int>& range = GetModel<DailyOutPutModel>().TodayRewardsVO().levelDiamondsRange;
        levelRewards = platform::Random::Range(range.at(0), range.at(1));
    }
    ChannelMgr::Instance().PreloadVideoAd();
    ChannelMgr::Instance().preClosePanelLoadInterstitialAd();
}

void WinUICtrl::GrantLevelReward() {
    const LevelDataCtrl& data = LevelDataCtrl::Instance();
    // Played levels are booked against the daily output, skipped ones are credited directly with
    // their level's configuration as the source.
    if (!data.IsWatchAdsSkipLevel) return DailyOutputGlobal::Instance().SaveLevelTodayDiamond(levelRewards);
    CommonGlobal::Instance().RaiseDiamondForAlone(levelRewards, data.CurrentLevelConfig(), "skipLevelRewards");
}

void WinUICtrl::EndStep() {
    Close();
    ctrlDispatcher->Dispatch(CtrlMsg::Play_NextBalanceStage);
}

void WinUICtrl::PlayNextLevel() {
    // After EndStep this closes a second time, but the bonus video arrives here without EndStep
    // and needs it.
    Close();
    ctrlDispatcher->Dispatch(CtrlMsg::Play_Game);
}

void WinUICtrl::Decline(const char* event, Action leave) {
    if (IsLeaving()) return;
    // Set before anything is paid, so a second tap during the diamonds' flight cannot pay again.
    uiClose = true;
    SendEvent(event);
    // With nothing to pay there is no offer to decline either: the count stays put and the exit
    // runs at once.
    if (!CanPayLevelReward()) return leave();
    // The grant comes first: with the animation switched off, the next level starts inside the call.
    GrantLevelReward();
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    // Stored ahead of the flight, because `leave` may already run inside that call. A count of 2
    // becomes 3, and the next win looks up row 3, or the last row if the table is shorter.
    preferences.SetNoClaimWinRewardNumber(preferences.NoClaimWinRewardNumber() + 1);
    FlyDiamondsToBalance(levelRewards, std::move(leave));
}

void WinUICtrl::HomeEvent() {
    // isPaid is captured at the tap, before Decline books the grant, as the same question could
    // get another answer by the time the lambda runs. Without a payment the way home shows no
    // interstitial.
    Decline(StatisticConst::win_click_home, Bind(this, [this, isPaid = CanPayLevelReward()] {
                EndStep();
                if (isPaid) AdGlobal::Instance().ShowAdInterstitial(AdInterstitialType::backHome);
                uiCtrlDispatcher->Dispatch(UICtrlMsg::MainUI_Open);
            }));
}

void WinUICtrl::NoThanksEvent() {
    Decline(StatisticConst::win_click_nothanks, Bind(this, [this] {
                EndStep();
                AdGlobal::Instance().ShowAdInterstitial(AdInterstitialType::levelSwitch);
                PlayNextLevel();
            }));
}

void WinUICtrl::AdWinEvent() {
    if (IsLeaving()) return;
    // uiClose stays unset while the video is requested, so after a failure the screen can still be
    // used and the offer taken again.
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &WinUICtrl::AdWinCallback));
    SendEvent(StatisticConst::win_ad_click);
    SendEvent(Format("win_{0}_ad_click", times));
}

void WinUICtrl::AdWinCallback(bool isSuccess) {
    if (!isSuccess) return LogUtil::Log(kVideoFailedLog);
    // The player may have left by another button in the meantime. The check also keeps a repeated
    // callback from paying twice.
    if (!IsOpen() || IsLeaving()) return;
    uiClose = true;
    ui->AddShowRewardTextTween(Bind(this, [this] {
        EndStep();
        PlayNextLevel();
    }));
    ui->AddRain();
    // One grant for each multiple: times 3 with 20 diamonds books 20 three times, matching the 60
    // that the text counts up to.
    for (int grant = 0; grant < times; ++grant) GrantLevelReward();
    SendEvent(StatisticConst::win_ad_click_suc);
    SendEvent(Format("win_{0}_ad_click_suc", times));
    // Replaces the count instead of raising it, so the next multiplier falls back to wherever the
    // weighted draw lands.
    PreferencesMgr::Instance().SetNoClaimWinRewardNumber(GetModel<WinModel>().GetResetNoClaimWinRewardNumber());
}

void WinUICtrl::AdWatchEvent() {
    if (!IsLeaving()) bonus.Show(Bind(this, &WinUICtrl::AdWatchCallback));
}

void WinUICtrl::AdWatchCallback(bool isSuccess) {
    // Unlike the reward video, a failure here does not return to the screen: both outcomes go on
    // to the next level, and a success is paid first.
    if (isSuccess) return bonus.Pay(Bind(this, &WinUICtrl::PlayNextLevel));
    PlayNextLevel();
    LogUtil::Log(kVideoFailedLog);
}

void WinUICtrl::KnifeEvent() {
    // Choosing a knife is no exit, so it leaves uiClose alone, but it is refused once an exit has
    // begun.
    if (IsLeaving()) return;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::SelectKnifeUI_Open);
    SendEvent(StatisticConst::choose_knife_ui_click_end_ui);
}

}  // namespace tarvok
