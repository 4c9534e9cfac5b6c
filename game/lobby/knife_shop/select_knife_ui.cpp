/*
 * Splits the shop in two: the view draws the pages and the video button, and the controller
 * handles payments and the video's result. Both read their lasting state from preferences, so a
 * wait for the next video outlives the shop's closing. An unlock goes from the button to the
 * controller, which charges the price and has the model unlock a knife, then back to the view for
 * the roulette. Until the roulette ends, isTween holds back redraws of the equipped knife.
 */
#include "game/lobby/knife_shop/select_knife_ui.h"

#include <cstdlib>

#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/date_utils.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/daily_output/daily_output_global.h"
#include "game/config/common_vo_static.h"
#include "game/lobby/shared/sprite_helper.h"
#include "game/services/ads/ad_global.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

constexpr float kCountDownInterval = 1;  // Seconds.

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

// The stored stamp marks the end of the wait, not the moment of the last video, so zero or less
// means the button is free.
int CoolDownSecondsLeft() {
    return static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimeInterval(Prefs().SelectKnifeUIWatchAdTimeStamp()));
}

// After the day's last video, that is the next midnight.
int NextVideoTime(int videosToday) {
    const DateTimeMgr& clock = DateTimeMgr::Instance();
    // The count already includes the video just watched. With a maximum of 5, the fourth video
    // sets a wait of adTime from now, and the fifth falls through to midnight.
    if (videosToday < CommonVOStatic::ChooseKnifeAdMax) {
        return static_cast<int>(clock.GetServerCurrTimestamp() + CommonVOStatic::adTime);
    }
    return static_cast<int>(clock.GetTimeStamp(clock.GetServerCurrDateTime().AddDays(1).Date()));
}

void GetAdRewardEvent(int diamonds) {
    // Read once, so both ends of the animation agree: with 120 diamonds and a reward of 30 it gets
    // 120 and 150.
    const int balance = static_cast<int>(CommonGlobal::Instance().Diamonds());
    CommonGlobal::Instance().ShowRewardAni(RewardType::diamond, balance, balance + diamonds);
    DailyOutputGlobal::Instance().SaveAButtonTodayDiamond(diamonds);
    Prefs().SetPaypalActivity_SelectKnifeUIGetDiamond(Prefs().PaypalActivity_SelectKnifeUIGetDiamond() + diamonds);
}

}  // namespace

void SelectKnifeUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G002_selectionknif",
            .assetName = "com_selectionknif",
            .openMsg = UICtrlMsg::SelectKnifeUI_Open,
            .closeMsg = UICtrlMsg::SelectKnifeUI_Close,
            .isTickUpdate = true};
}

void SelectKnifeUI::OnOpenBefore(const Payload& /*args*/) {
    Content().btn_home->onClick.Add(Bind(&Ctrl(), &SelectKnifeUICtrl::HomeEvent));
    Content().btn_ad->onClick.Add(Bind(&Ctrl(), &SelectKnifeUICtrl::AdWatchEvent));
    Content().btn_unlock->onClick.Add(Bind(this, &SelectKnifeUI::UnLockEvent));
}

// The list gets its pages first, because UpdataInfo scrolls to one of them. The last call picks up
// a wait left over from an earlier opening.
void SelectKnifeUI::OnOpen(const Payload& /*args*/) {
    InitKnifeList();
    UpdataInfo();
    RefreshCDTickTimer();
}

void SelectKnifeUI::OnClose() { CancelTickTimer(); }

void SelectKnifeUI::InitKnifeList() {
    platform::ui::List& pages = *Content().list_skin;
    pages.itemRenderer = Bind(this, &SelectKnifeUI::KnifeListRenderer);
    pages.onScrollEnd.Add(Bind(this, &SelectKnifeUI::ScollEndEvent));
    pages.SetItemCount(static_cast<int>(model->types.size()));
}

void SelectKnifeUI::KnifeListRenderer(int index, platform::ui::Panel& cell) {
    knifesLists.Get(cell)->ShowType(model->types.at(index));
}

void SelectKnifeUI::ScollEndEvent() { SetPageInView(Content().list_skin->FirstIndexInView()); }

void SelectKnifeUI::SetPageInView(int page) {
    // Set before UpdateUnlockCost, which reads it to tell whether this type is sold out.
    knifeListType = static_cast<KnifeType>(page + 1);
    Content().com_skinSelect->cont_select->SetSelectedIndex(page);
    Content().com_skinTitle->cont_knifeskin->SetSelectedIndex(page);
    UpdateUnlockCost();
}

void SelectKnifeUI::UpdataInfo() {
    Content().text_knifnumber->SetText(Format("{0}/{1}", Prefs().UnlockKnifeRecord().size(), model->vOList.size()));
    Content().btn_ad->text_number->SetText(Format("+{0}", Ctrl().adRewards));
    UpdataKnifeInfo();
}

void SelectKnifeUI::UpdataKnifeInfo() {
    const int id = Prefs().SelectKnifeID();
    Content().com_knife->icon->SetSprite(SpriteHelper::Instance().GetSprite(model->GetKnifeIconPath(id)));
    const int page = KnifeVOModel::Instance().RequireVO(id)->knifeType - 1;
    // Pages are as wide as the list: on a list 600 wide, a knife of type 3 is on page 2, at
    // position 1200. The page is then set directly rather than left to the scroll-end event.
    Content().list_skin->SetScrollPosition(Content().list_skin->Width() * static_cast<float>(page));
    SetPageInView(page);
}

void SelectKnifeUI::UpdateUnlockCost() {
    const bool isSoldOut = model->KnifeTypeFullyUnlock(knifeListType);
    auto& button = *Content().btn_unlock;
    // The price can be a negative change to the balance, which UnLockEvent passes on with its
    // sign; abs shows -500 as 500.
    button.text_number->SetText(isSoldOut ? "Fully unlock" : ToText(std::abs(model->GetUnlockSkinVO().knifeSkin)));
    button.SetEnabled(!isSoldOut);
}

void SelectKnifeUI::UnLockEvent() { Ctrl().UnLockEvent(knifeListType); }

// The mask takes touches first, then its transition plays, and the roulette starts from that
// transition's callback. EndUnLockAni takes the mask away again.
void SelectKnifeUI::StartUnLockAni(KnifeType type) {
    for (const auto& [cell, page] : knifesLists.GetCompatable()) {
        if (page->knifeTypeId != type) continue;
        const auto startRoulette = [this, page = Handle<SelectKnifeListGCtrl>(*page)] {
            page->StartUnLockTween(Bind(this, &SelectKnifeUI::EndUnLockAni));
        };
        Content().gh_mask->SetTouchable(true);
        Content().tra_showMask->Play(Bind(this, startRoulette));
        return;
    }
}

// OnSelectKnifeIDEvent ignores a change of knife while isTween is set, so the count, the knife and
// the price are caught up here.
void SelectKnifeUI::EndUnLockAni() {
    Ctrl().isTween = false;
    Content().gh_mask->SetTouchable(false);
    Content().tra_closeMask->Play();
    UpdataInfo();
}

void SelectKnifeUI::RefreshCDTickTimer() {
    // Drops a running timer so that two never tick at once, and leaves the button enabled when no
    // wait remains.
    CancelTickTimer();
    if (CoolDownSecondsLeft() > 0) StartTickTimer();
}

void SelectKnifeUI::StartTickTimer() {
    RefreshCountDown();
    tickTimer = TimerUtil::GlobalTimer().AddRepeatTimer(Timer::INFINITE_LOOP, kCountDownInterval,
                                                        Bind(this, &SelectKnifeUI::RefreshCountDown));
}

void SelectKnifeUI::RefreshCountDown() {
    const int secondsLeft = CoolDownSecondsLeft();
    if (secondsLeft <= 0) return CancelTickTimer();
    Content().btn_ad->text_downTime->SetText(DateUtils::GetTimeDiff(secondsLeft));
    SetAdVideoCooling(true);
}

void SelectKnifeUI::CancelTickTimer() {
    // The field is emptied in the same step, so cancelling again, as OnClose does after a finished
    // countdown, cannot hand over the old entry twice.
    TimerUtil::GlobalTimer().RemoveTimer(std::exchange(tickTimer, nullptr));
    SetAdVideoCooling(false);
}

void SelectKnifeUI::SetAdVideoCooling(bool isCooling) {
    auto& button = *Content().btn_ad;
    button.SetEnabled(!isCooling);
    button.cont_showStatus->SetSelectedIndex(isCooling ? button.Showstatus_downTime : button.Showstatus_diamonds);
}

SelectKnifeUICtrl::SelectKnifeUICtrl() : ScreenCtrl(UICtrlMsg::SelectKnifeUI_Open, UICtrlMsg::SelectKnifeUI_Close) {}

void SelectKnifeUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Knife_Select, Bind(this, &SelectKnifeUICtrl::SelectKnife));
    Listen(PreferencesDispatcher<int>::Instance(), PreferencesMsg::selectKnifeID,
           Bind(this, &SelectKnifeUICtrl::OnSelectKnifeIDEvent));
}

void SelectKnifeUICtrl::OnOpening(const Payload& /*args*/) {
    isPlayVideo = false;
    SetAdRewards();
    ChannelMgr::Instance().PreloadVideoAd();
    ChannelMgr::Instance().preClosePanelLoadInterstitialAd();
}

void SelectKnifeUICtrl::OnClosed() {
    adRewards = 0;
    // Matters when the shop closes in mid-roulette: left set, it would keep the next opening from
    // showing a newly equipped knife.
    isTween = false;
    selectItem = nullptr;
}

void SelectKnifeUICtrl::SetAdRewards() {
    adRewards = platform::Random::Range(CommonVOStatic::adRewardsRange.at(0), CommonVOStatic::adRewardsRange.at(1));
}

// Takes the highlight off the former cell but does not light the new one. An empty payload, as
// UnLockEvent passes, leaves no cell selected.
void SelectKnifeUICtrl::SelectKnife(const Payload& item) {
    if (selectItem) selectItem->SetSelectStatus(false);
    selectItem = item.TryAs<SelectKnifeItemGCtrl>();
}

void SelectKnifeUICtrl::OnSelectKnifeIDEvent() {
    if (IsOpen() && !isTween) ui->UpdataKnifeInfo();
}

void SelectKnifeUICtrl::HomeEvent() {
    if (!isPlayVideo) AdGlobal::Instance().ShowAdInterstitial(AdInterstitialType::backHome);
    Close();
}

// The amount is taken now, since the shop may have closed by the time the video ends.
void SelectKnifeUICtrl::AdWatchEvent() {
    // OnClosed sets adRewards to 0, so reading it at the end of the video could pay nothing; the
    // copy keeps the figure shown on the button.
    ChannelMgr::Instance().ShowVideoAd(
        Bind(this, [this, diamonds = adRewards](bool isWatched) { AdWatchCallback(isWatched, diamonds); }));
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::choose_knife_ad_click);
}

void SelectKnifeUICtrl::AdWatchCallback(bool isWatched, int diamonds) {
    if (!isWatched) return;
    isPlayVideo = true;
    ++videoNumber;
    GetAdRewardEvent(diamonds);
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::choose_knife_ad_click_suc);

    const int videosToday = Prefs().SelectKnifeUITodayWatchAdCount() + 1;
    Prefs().SetSelectKnifeUITodayWatchAdCount(videosToday);
    LogUtil::LogWarningFormat("AdWatchCallback() SelectKnifeUITodayWatchAdCount: {0}", videosToday);
    // Stored before the refresh below, which reads it back. With the shop closed the stamp alone
    // is enough, as OnOpen starts the countdown from it.
    Prefs().SetSelectKnifeUIWatchAdTimeStamp(NextVideoTime(videosToday));
    if (IsOpen()) ui->RefreshCDTickTimer();
}

void SelectKnifeUICtrl::UnLockEvent(KnifeType type) {
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::choose_knife_dimands_cost);
    const knifeSkinVO& price = model->GetUnlockSkinVO();
    if (CommonGlobal::Instance().Diamonds() < std::abs(price.knifeSkin)) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenTipsUI, "NOT ENOUGH DIAMONDS");
        return;
    }
    // Set before the model unlocks, because a change of the equipped knife would otherwise redraw
    // the shop and reveal the result ahead of the roulette.
    isTween = true;
    CommonGlobal::Instance().RaiseDiamondForAlone(price.knifeSkin, price, "knifeSkin");
    model->RandomUnLockKnife(type);
    SelectKnife({});
    if (IsOpen()) ui->StartUnLockAni(type);
}

}  // namespace tarvok
