#include "game/cash/gp_card/gp_card_task_ui.h"

#include <algorithm>

#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/channel/channel.h"
#include "game/app/common/common_global.h"
#include "game/app/common/date_utils.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/gp_card/gp_card_exchange_model.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/cash_tables.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace tarvok {
namespace {

constexpr int kStepCount = GPCardTaskModel::kStepCount;
constexpr int kFullBar = 100;
constexpr int kWiggleCount = 10000;
constexpr float kShineSeconds = 0.3f;
constexpr float kBannerDelaySeconds = 1;
constexpr int kSecondsPerHour = 3600;

int ServerNow() { return static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp()); }
int CurrentLevel() { return LevelDataCtrl::Instance().CurrentLevelID(); }

}  // namespace

void GPCardTaskUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G015_gpCardTask", .assetName = "com_gpCardTask", .layerType = UILayerType::Top};
}

void GPCardTaskUI::OnInit() { model = GetModel<GPCardTaskModel>(); }

void GPCardTaskUI::OnBind() {
    progressbars = {ui->pb_bar1, ui->pb_bar2, ui->pb_bar3, ui->pb_bar4};
    levelTexts = {ui->text_gpcLevel1, ui->text_gpcLevel2, ui->text_gpcLevel3, ui->text_gpcLevel4};
    for (int step = 0; step < kStepCount; ++step) {
        gpCardItems[step] = Cast<Card>(ui->list_gpCardReward->ChildAt(step));
        gpCardItems[step]->onClick.Add(Bind(this, [this, step] { OnGPCardItemClick(step); }));
    }
}

void GPCardTaskUI::OnClose() {
    TimerUtil::GlobalTimer().RemoveTimer(tickTimer);
    shineTweener.Kill();
}

void GPCardTaskUI::RefreshDisplay() {
    RefreshLevelText();
    RefreshProgressBar();
    RefreshGPCardItem();
    RefreshCD();
}

void GPCardTaskUI::RefreshLevelText() {
    const std::vector<int>& gaps = model->CurrentGPCardTaskConfig().levelArray;
    for (int step = 0; step < kStepCount; ++step) {
        levelTexts[step]->SetVisible(step == model->CurrentProgressIndex());
        levelTexts[step]->SetText(Format("Level {0}", model->GPTaskBaseLevel() + gaps.at(step)));
    }
}

void GPCardTaskUI::HideAllLevelText() {
    for (const auto& text : levelTexts) text->SetVisible(false);
}

void GPCardTaskUI::RefreshProgressBar() {
    const int current = model->CurrentProgressIndex();
    shineTweener.Kill();
    for (int step = 0; step < kStepCount; ++step) {
        progressbars[step]->SetValue(step < current ? kFullBar : 0);
        Card& card = *gpCardItems[step];
        card.tra_available->Stop();
        card.img_light->SetVisible(false);
        // A touch on a card with nothing to claim is a throw.
        card.SetTouchable(false);
    }

    const auto levelsLeft = static_cast<float>(model->needLevel() - CurrentLevel());
    const float progress = 1 - levelsLeft / static_cast<float>(std::max(model->levelGap(), 1));
    const int barValue = static_cast<int>(std::clamp(progress, 0.f, 1.f) * kFullBar);
    progressbars.at(current)->SetValue(barValue);
    LogUtil::LogWarningFormat(
        "RefreshProgressBar() taskID: {0}, model.CurrentProgressIndex:{1}, progress:{2}, barvalue:{3}",
        model->GPTaskID(), current, progress, barValue);
    if (model->hasReachCondition()) LightUp(*gpCardItems[current]);
}

void GPCardTaskUI::LightUp(Card& card) {
    card.SetTouchable(true);
    card.tra_available->Play(kWiggleCount);
    card.img_light->SetVisible(true);
    card.img_light->SetAlpha(1);
    shineTweener =
        card.img_light->TweenFade(0, kShineSeconds).SetLoops(platform::Tween::kForever, platform::LoopMode::Yoyo);
}

void GPCardTaskUI::RefreshGPCardItem() {
    const auto& ranges = model->CurrentGPCardTaskConfig().randomReward;
    for (int step = 0; step < kStepCount; ++step) {
        Card& card = *gpCardItems[step];
        const bool isReceived = step < model->CurrentProgressIndex();
        card.cont_gpCard->SetSelectedIndex(isReceived ? Card::Gpcard_received : Card::Gpcard_normal);
        const std::vector<float>& range = ranges.at(step);
        card.com_gpCard->text_cashNumber->SetText(ToText(RandomRange(range.at(0), range.at(1), step), "F2"));
    }
}

float GPCardTaskUI::RandomRange(float min, float max, int randomSeedOffset) {
    const auto registrationTime = static_cast<uint64_t>(CommonGlobal::Instance().LoginData().reg_time);
    return platform::RandomStream(registrationTime + randomSeedOffset).Range(min, max);
}

void GPCardTaskUI::OnGPCardItemClick(int step) {
    if (!model->hasReachCondition() || model->CurrentProgressIndex() != step) return;
    // What is claimed is what is shown, to the cent.
    const std::string& shown = gpCardItems[step]->com_gpCard->text_cashNumber->Text();
    Ctrl().OnGPCardItemClick(platform::ParseNumber<float>(shown).value());
}

int GPCardTaskUI::CoolDownSecondsLeft() const { return model->CDTimeStamp() - ServerNow(); }

void GPCardTaskUI::RefreshCD() {
    if (CoolDownSecondsLeft() <= 0) return CancelTickTimer();
    StartTickTimer();
    RefreshCountDown();
}

void GPCardTaskUI::StartTickTimer() {
    CancelTickTimer();
    tickTimer = TimerUtil::GlobalTimer().AddLoopTimer(1, Bind(this, &GPCardTaskUI::RefreshCountDown));
}

void GPCardTaskUI::CancelTickTimer() {
    TimerUtil::GlobalTimer().RemoveTimer(std::exchange(tickTimer, nullptr));
    ui->text_countDown->SetVisible(false);
    RefreshLevelText();
}

void GPCardTaskUI::RefreshCountDown() {
    const int secondsLeft = CoolDownSecondsLeft();
    if (secondsLeft <= 0) return CancelTickTimer();
    ui->text_countDown->SetVisible(true);
    ui->text_countDown->SetText(DateUtils::GetTimeDiff(secondsLeft));
    HideAllLevelText();
}

GPCardTaskUICtrl::GPCardTaskUICtrl() : ScreenCtrl(UICtrlMsg::GPCardTaskUI_Open, UICtrlMsg::GPCardTaskUI_Close) {}

void GPCardTaskUICtrl::OnInit() { model = GetModel<GPCardTaskModel>(); }

void GPCardTaskUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &GPCardTaskUICtrl::OnGameStart));
    Listen(PreferencesDispatcher<int>::Instance(), PreferencesMsg::level, Bind(this, &GPCardTaskUICtrl::OnLevelChange));
}

void GPCardTaskUICtrl::OnGameStart() {
    if (model->CanShowGPTask()) return Open();
    platform::Tweens::DelayedCall(kBannerDelaySeconds, Bind(this, &GPCardTaskUICtrl::ShowBanner));
}

void GPCardTaskUICtrl::OnLevelChange() {
    if (IsOpen()) ui->RefreshDisplay();
}

void GPCardTaskUICtrl::ShowBanner() { Channel::Current().showBannerAdView(); }

void GPCardTaskUICtrl::OnGPCardItemClick(float addGPCard) {
    LogUtil::LogFormat("OnGPCardItemClick() addGPCard:{0}", addGPCard);
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::gpcard_ui_popup);
    GPCardCongratulationInfo info;
    info.AddGPCardFromOtherModule = true;
    info.AddGPCardValue = addGPCard;
    info.adClickCallBack = Bind(this, &GPCardTaskUICtrl::OnAdClick);
    info.successAddGPCardCallBack = Bind(this, &GPCardTaskUICtrl::OnSuccessAddGPCard);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GPCardCongratulationUI_Open, Payload::Share(info));
}

void GPCardTaskUICtrl::OnAdClick() { ChannelMgr::Instance().SendStatisticEvent(StatisticConst::gpcard_quest_ad_click); }

void GPCardTaskUICtrl::OnSuccessAddGPCard() {
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::gpcard_quest_ad_click_suc);
    model->SetGPTaskBaseLevel(CurrentLevel());
    model->SetCurrentProgressIndex((model->CurrentProgressIndex() + 1) % kStepCount);
    if (model->CurrentProgressIndex() == 0) StartNextRound();
    if (IsOpen()) ui->RefreshDisplay();
}

void GPCardTaskUICtrl::StartNextRound() {
    model->SetCDTimeStamp(ServerNow() + static_cast<int>(CommonVOStatic::gpCardtimes) * kSecondsPerHour);
    model->SetGPTaskID(model->GPTaskID() + 1);
    if (model->CanShowGPTask()) return;
    ShowBanner();
    Close();
}

}  // namespace tarvok
