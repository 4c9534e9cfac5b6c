/*
 * A touch on a chest draws a prize from the model, shows it on that button and dispatches
 * Chest_ConfirmChest. The controller hears it, lets the view spend a key and play the opening
 * animation, and books the reward. When the keys run out, a video supplies new ones, or a refusal
 * makes OpenAllChest reveal the remaining chests without paying them. Most steps are timers on the
 * global timer, so whatever ends an animation or the screen must also remove the steps still
 * pending. BeginClosing lets only one way of leaving start.
 */
#include "game/lobby/chest/key_chest_ui.h"

#include <algorithm>

#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/common/common_global.h"
#include "game/app/common/game_const.h"
#include "game/app/common/ui_effects.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/services/ads/ad_global.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/animation/armature.h"
#include "platform/ui/packages.h"

namespace tarvok {
namespace {

constexpr const char* kPackage = "G008_openchest";
constexpr float kRevealInterval = 0.3f;  // Seconds between two chests that were declined.
constexpr float kButtonFlashScale = 70;
constexpr float kChestScale = 100;
constexpr float kBigFlashScale = 200;

struct ChestOpening {
    const char* templatePath;
    const char* animation;
};

ChestOpening OpeningOf(const ChectBoxReward& reward) {
    if (reward.IsCash()) {
        return reward.IsBig() ? ChestOpening{GameConst::moneyBigChest, "50011"}
                              : ChestOpening{GameConst::moneyChest, "50002"};
    }
    return reward.IsBig() ? ChestOpening{GameConst::diamondsBigChest, "50010"}
                          : ChestOpening{GameConst::diamondsChest, "50001"};
}

const char* PictureOf(const ChectBoxReward& reward) {
    // One cash picture is enough for both sizes, as the model puts cash only into big chests.
    if (reward.IsCash()) return "img_cashmore";
    return reward.IsBig() ? "img_diamondsmore" : "img_diamondsless";
}

std::string AmountText(const ChectBoxReward& reward) {
    return "+" + (reward.IsCash() ? ToText(reward.rewardNumber, "f2") : ToText(reward.rewardNumber));
}

int WorthInDiamonds(const ChectBoxReward& reward) {
    // Cash is converted so that both kinds of prize can be compared: at a rate of 100, 1.25 counts
    // as 125 diamonds.
    const double rate = reward.IsCash() ? CommonGlobal::Instance().CreaditExchangeRate() : 1;
    return static_cast<int>(reward.rewardNumber * rate);
}

void SendChestReward(const ChectBoxReward& reward) {
    DailyOutputGlobal& output = DailyOutputGlobal::Instance();
    if (reward.IsCash()) {
        output.SaveKeysChestTodayMoney(reward.rewardNumber);
    } else {
        output.SaveKeysChestTodayDiamond(static_cast<int>(reward.rewardNumber), reward.type);
    }
}

SimpleTimer& Timers() { return TimerUtil::GlobalSimpleTimer(); }

}  // namespace

void SmallChestGCtrl::InitUI() { ui->onClick.Add(Bind(this, &SmallChestGCtrl::ConfirmChestEvent)); }

// The prize belongs to the draw, not to the button: whichever closed chest is touched shows what
// the model hands out next. OpenAllChest uses this step alone, which is why its chests cost no key
// and pay nothing.
void SmallChestGCtrl::RevealNextDraw() { SetData(model->GetChectBoxReward()); }

void SmallChestGCtrl::ConfirmChestEvent() {
    // Comes before the key check, so touching an open chest does not bring up the offer of keys.
    if (IsClaim()) return;
    if (model->chestKeys == 0) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::ChestTipsUI_Open);
        return;
    }
    // Has to precede the dispatch, which passes on the mData filled here.
    RevealNextDraw();
    ctrlDispatcher->Dispatch(CtrlMsg::Chest_ConfirmChest, mData);
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetPaypalActivity_OpenTreasureChestTimes(prefs.PaypalActivity_OpenTreasureChestTimes() + 1);
}

void SmallChestGCtrl::OnFreshView() {
    data = mData.TryAs<ChectBoxReward>();
    // The model returns null outside an opening or when no chest is left; the button then stays
    // closed.
    if (!data) return;
    // The model skips claimed chests only, so without this mark the next draw could return the
    // same chest again.
    data->isClaim = true;
    ui->cont_smallchest->SetSelectedIndex(ui->Smallchest_open);
    ui->cont_rewardBg->SetSelectedIndex(data->IsBig() ? ui->Rewardbg_more : ui->Rewardbg_less);
    ui->gld_chest->SetUrl(platform::ui::Packages::ItemUrl(kPackage, PictureOf(*data)));
    ui->text_reward->SetText(AmountText(*data));
    // The flash is created once per button and kept if the view is refreshed.
    if (!ui->gh_reward->NativeObject()) ShowBigFlash(*ui->gh_reward, kButtonFlashScale);
}

void KeyChestUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = kPackage,
            .assetName = "com_openchest",
            .openMsg = UICtrlMsg::KeyChestUI_Open,
            .closeMsg = UICtrlMsg::KeyChestUI_Close};
}

void KeyChestUI::OnOpenBefore(const Payload& /*args*/) {
    ui->btn_getKey->onClick.Add(Bind(this, &KeyChestUI::GetKeysEvent));
    ui->btn_noThanks->onClick.Add(Bind(&Ctrl(), &KeyChestUICtrl::NoThanksEvent));
    ui->btn_next->onClick.Add(Bind(this, &KeyChestUI::NextEvent));
    ui->com_chestAni->btn_skip->onClick.Add(Bind(this, &KeyChestUI::DisposeChestRewardAni));
    ui->com_choose->list_keys->itemRenderer = Bind(this, &KeyChestUI::KeysRenderer);
    // There must be as many buttons as kChestCount, because UpdataUIStatus takes the set as
    // finished at that number.
    for (const auto& button :
         {ui->btn_smallchest0, ui->btn_smallchest1, ui->btn_smallchest2, ui->btn_smallchest3, ui->btn_smallchest4,
          ui->btn_smallchest5, ui->btn_smallchest6, ui->btn_smallchest7, ui->btn_smallchest8}) {
        smallChests.push_back(Create<SmallChestGCtrl>(button));
    }
}

void KeyChestUI::OnOpen(const Payload& /*args*/) {
    // Must come before UpdataUIStatus, which may start the timer for the refusal button; the other
    // way round, that timer would be removed again.
    HideNoThanks();
    ui->btn_getKey->text_keys->SetText(Format("+{0}", CommonVOStatic::adGetKey));
    UpdataUIStatus();
    UpdataBigChestInfo();
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::chest_open);
}

void KeyChestUI::OnClose() {
    DisposeChestRewardAni();
    // Needed after DisposeChestRewardAni, which ends in UpdataUIStatus and so may just have
    // started the refusal timer on a screen that is closing.
    HideNoThanks();
    Timers().RemoveTimer(Bind(this, &KeyChestUI::OpenAllChest));
    Timers().RemoveTimer(Bind(this, &KeyChestUI::CtrlCloseUI));
}

void KeyChestUI::UpdataUIStatus() {
    // Checked ahead of the keys: with every chest opened, leftover keys have no use and only the
    // way onward is offered.
    if (confirmChestNum >= KeyChestModel::kChestCount) {
        ui->cont_openchest->SetSelectedIndex(ui->Openchest_next);
        HideNoThanks();
    } else if (model->chestKeys != 0) {
        ui->cont_openchest->SetSelectedIndex(ui->Openchest_key);
        HideNoThanks();
        // Setting the count is meant to draw the row of keys anew through KeysRenderer; there are
        // keyMax cells however many keys are left.
        ui->com_choose->list_keys->SetItemCount(CommonVOStatic::keyMax);
    } else {
        ui->cont_openchest->SetSelectedIndex(ui->Openchest_button);
        // No key is left, so the video is offered first and the refusal appears after a delay.
        Timers().AddTimer(CommonVOStatic::adCountDown, Bind(this, &KeyChestUI::ShowNoThanks));
    }
}

void KeyChestUI::HideNoThanks() {
    ui->btn_noThanks->SetVisible(false);
    Timers().RemoveTimer(Bind(this, &KeyChestUI::ShowNoThanks));
}

void KeyChestUI::KeysRenderer(int index, platform::ui::Panel& cell) {
    auto& key = Cast<UI::G008_openchest::com_keynumbers>(cell);
    // With 2 keys left, cells 0 and 1 are shown as filled and the rest as empty.
    key.cont_keynumbers->SetSelectedIndex(index < model->chestKeys ? key.Keynumbers_something : key.Keynumbers_nothing);
}

const ChectBoxReward& KeyChestUI::GetMaxRewardChest() const {
    // Needs the chests that InitChestBoxRewardInfo has created, as each pointer is dereferenced.
    // Of equal prizes the first one wins.
    return **std::ranges::max_element(model->chectBoxRewards, {},
                                      [](const auto& chest) { return WorthInDiamonds(*chest); });
}

void KeyChestUI::UpdataBigChestInfo() {
    const ChectBoxReward& best = GetMaxRewardChest();
    auto& display = *ui->com_bigChest;
    display.cont_bigchest->SetSelectedIndex(best.IsCash() ? display.Bigchest_money : display.Bigchest_diamond);
    display.text_bigNumber->SetText(AmountText(best));
}

void KeyChestUI::GetKeysEvent() {
    // Once closing has begun, a video could only supply keys for chests that no longer react to
    // touch.
    if (!CloseStatus) Ctrl().GetKeysEvent();
}

void KeyChestUI::NextEvent() {
    if (BeginClosing()) CtrlCloseUI();
}

bool KeyChestUI::BeginClosing() {
    // A chest touched now would offer a video for keys that could no longer be spent.
    for (const auto& chest : smallChests) chest->ui->SetTouchable(false);
    // True for the first caller only; a second tap on either exit gets false and does nothing.
    return !std::exchange(CloseStatus, true);
}

void KeyChestUI::OpenAllChest() {
    // Opens one chest per call and schedules itself again. With 6 chests closed, the first opens
    // at once and the sixth after 1.5 seconds; the call after that finds none and sets the timer
    // that closes the screen.
    const auto closed = std::ranges::find_if(smallChests, [](const auto& chest) { return !chest->IsClaim(); });
    if (closed == smallChests.end()) {
        Timers().AddTimer(GameConst::chestShowRewardTime, Bind(this, &KeyChestUI::CtrlCloseUI));
        return;
    }
    (*closed)->RevealNextDraw();
    Timers().AddTimer(kRevealInterval, Bind(this, &KeyChestUI::OpenAllChest));
}

void KeyChestUI::ConfirmChestEvent(const ChectBoxReward& reward) {
    // A key is spent for each confirmed chest; the check keeps the number from going below zero.
    if (model->chestKeys == 0) return;
    ++confirmChestNum;
    --model->chestKeys;
    // The row of keys still shows the old number during the animation; DisposeChestRewardAni
    // refreshes it at the end.
    InitChestRewardAni(reward);
}

void KeyChestUI::InitChestRewardAni(const ChectBoxReward& reward) {
    auto& stage = *ui->com_chestAni;
    stage.SetVisible(true);
    // The amount is written now but stays hidden until ShowChestRewardNumber runs after the delay,
    // so it does not give the prize away before the chest opens.
    stage.text_rewardNumber->SetVisible(false);
    stage.text_rewardNumber->SetText("+" + ToText(reward.rewardNumber));
    const ChestOpening opening = OpeningOf(reward);
    SceneObject& chest = ShowEffect(*stage.gh_reward, opening.templatePath, kChestScale);
    chest.GetComponent<platform::Armature>().Play(opening.animation, 1);

    const auto fountain = reward.IsCash() ? &KeyChestUI::AddMoneyParticle : &KeyChestUI::AddDiamondsParticle;
    // A big chest gets its fountain of particles, which then shows the number itself; a little
    // chest goes straight to the number.
    Timers().AddTimer(GameConst::rainDelayTime,
                      Bind(this, reward.IsBig() ? fountain : &KeyChestUI::ShowChestRewardNumber));
    Timers().AddTimer(GameConst::rainDelayTime, Bind(this, &KeyChestUI::AddBigFlash));
    // The animation ends itself after a time that depends on the chest's size, unless the skip
    // button gets there first.
    Timers().AddTimer(reward.IsBig() ? GameConst::closeBigChestTime : GameConst::closeCommonChestTime,
                      Bind(this, &KeyChestUI::DisposeChestRewardAni));
}

void KeyChestUI::AddDiamondsParticle() {
    ShowEffect(*ui->com_chestAni->gh_rain, GameConst::diamondsBigChestParticle);
    ShowChestRewardNumber();
}

void KeyChestUI::AddMoneyParticle() {
    ShowEffect(*ui->com_chestAni->gh_rain, GameConst::moneyBigChestParticle);
    ShowChestRewardNumber();
}

void KeyChestUI::AddBigFlash() {
    platform::ui::Graph& host = *ui->com_chestAni->gh_bigFlash;
    // A flash already in place is left running.
    if (!host.NativeObject()) ShowBigFlash(host, kBigFlashScale);
}

void KeyChestUI::DisposeChestRewardAni() {
    auto& stage = *ui->com_chestAni;
    for (const auto& host : {stage.gh_reward, stage.gh_rain, stage.gh_bigFlash}) host->SetNativeObject(nullptr);
    // Reached from the skip button, the end timer and OnClose alike, so any step may still be
    // pending. Its own timer is removed too, or a skipped animation would later cut the next one
    // short.
    for (const auto step : {&KeyChestUI::AddDiamondsParticle, &KeyChestUI::AddMoneyParticle, &KeyChestUI::AddBigFlash,
                            &KeyChestUI::ShowChestRewardNumber, &KeyChestUI::DisposeChestRewardAni}) {
        Timers().RemoveTimer(Bind(this, step));
    }
    stage.SetVisible(false);
    // Only now does the screen move on to the next keys, the offer of a video or the way out.
    UpdataUIStatus();
}

KeyChestUICtrl::KeyChestUICtrl() : ScreenCtrl(UICtrlMsg::KeyChestUI_Open, UICtrlMsg::KeyChestUI_Close) {}

void KeyChestUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Chest_ConfirmChest, Bind(this, &KeyChestUICtrl::ConfirmChestEvent));
    Listen(ctrlDispatcher, CtrlMsg::Chest_GetKeys, Bind(this, &KeyChestUICtrl::GetKeysEvent));
    // The popup's refusal ends in the same handler as the screen's own button, and its acceptance
    // likewise starts the same video.
    Listen(ctrlDispatcher, CtrlMsg::Chest_NoGetKeys, Bind(this, &KeyChestUICtrl::NoThanksEvent));
}

// The keys move into the model: those not spent on this screen are lost.
void KeyChestUICtrl::OnOpening(const Payload& /*args*/) {
    ChannelMgr::Instance().PreloadVideoAd();
    ChannelMgr::Instance().preClosePanelLoadInterstitialAd();
    // Reset for each opening, as OnClosed decides by it whether to show an interstitial.
    isPlayVideo = false;
    // The prizes have to exist before the view opens, because it picks the best of them for
    // display.
    model->InitChestBoxRewardInfo();
    model->chestKeys = PreferencesMgr::Instance().KeyCount();
    PreferencesMgr::Instance().SetKeyCount(0);
}

void KeyChestUICtrl::OnClosed() {
    model->DisposeChestBoxRewardsInfo();
    // A player who has watched a video for keys is spared the interstitial.
    if (!isPlayVideo) AdGlobal::Instance().ShowAdInterstitial(AdInterstitialType::getReward);
    ctrlDispatcher->Dispatch(CtrlMsg::Play_NextBalanceStage);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GamePlayUI_RefreshKey);
}

void KeyChestUICtrl::ConfirmChestEvent(const Payload& args) {
    const ChectBoxReward* reward = args.TryAs<ChectBoxReward>();
    // The argument must carry a reward, and the view is used only while the screen is open.
    if (!reward || !IsOpen()) return;
    ui->ConfirmChestEvent(*reward);
    // Booked at once and not at the end of the animation, so skipping it or closing the screen
    // does not cost the player the prize.
    SendChestReward(*reward);
}

void KeyChestUICtrl::GetKeysEvent() {
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &KeyChestUICtrl::AdWatchCallback));
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::chest_ad_click);
}

void KeyChestUICtrl::AdWatchCallback(bool isWatched) {
    // A video that was not watched to success changes nothing, so the offer stays on the screen.
    if (!isWatched) return;
    isPlayVideo = true;
    // Set instead of added, since both offers of a video appear only when no key is left.
    model->chestKeys = CommonVOStatic::adGetKey;
    // Switches back to the page with the keys and, through HideNoThanks, also cancels a refusal
    // button that was still to appear.
    if (IsOpen()) ui->UpdataUIStatus();
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::chest_ad_click_suc);
}

void KeyChestUICtrl::NoThanksEvent() {
    // BeginClosing succeeds once, so a refusal by button and one by popup cannot start two chains
    // of OpenAllChest.
    if (!IsOpen() || !ui->BeginClosing()) return;
    ui->OpenAllChest();
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::chest_nothanks_click);
}

}  // namespace tarvok
