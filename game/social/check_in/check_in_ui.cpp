/*
 * Shows the check-in map and carries a claim from the button to the reward. A click leads to the
 * request, directly or after a video, depending on the ad kind of the day being claimed. A
 * successful answer closes the window, starts the reward flow and hands it the callback that
 * announces the check-in to other players. The view keeps no state of its own: ShowUI reads
 * CheckInGlobal again on opening and whenever the player's information is updated.
 */
#include "game/social/check_in/check_in_ui.h"

#include <span>

#include "game/app/common/common_const.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/tables/social_tables.h"
#include "game/protocol/social_messages.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "game/social/check_in/check_in_global.h"

namespace tarvok {
namespace {

using namespace UI::CS604_checkIn;

std::string Times(int diamonds) { return CommonConst::default_X + ToText(diamonds); }

}  // namespace

void CheckInBoxGCtrl::SetDaysInfo(int days, int reward) {
    ui->text_day->SetText(Format("Days {0}", days));
    ui->text_diamondNum->SetText(Times(reward));
    // A box counts as done once the total has reached its day, even where the map skips days: at
    // 16 days, boxes 7 and 14 are done and 21 is not.
    const bool isDone = CheckInGlobal::Instance().GetCheckInDays() >= days;
    ui->cont_showStatus->SetSelectedIndex(isDone ? com_box::Showstatus_claim : com_box::Showstatus_noClaim);
}

void CheckInUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS604_checkIn",
            .assetName = "com_checkIn",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void CheckInUI::ShowUI() {
    const CheckInGlobal& state = CheckInGlobal::Instance();
    // With 6 days recorded the first week is still shown; with 7 the later list takes over. That
    // list has one entry fewer, so the last box is not filled then. Each listed day needs a row in
    // the table, as its reward is read directly.
    const auto days = state.IsOneWeek() ? std::span<const int>(CheckInModel::oneWeekList) : CheckInModel::specialList;
    for (size_t i = 0; i < days.size(); ++i)
        boxDayList[i]->SetDaysInfo(days[i], CheckInVOModel::Instance().RequireVO(days[i])->reward);
    ui->com_map->cont_showStatus->SetSelectedIndex(state.IsOneWeekInt());

    com_bottomStatus& bottom = *ui->com_bottomStatus;
    bottom.text_todayReward->SetText(Times(state.GetTodayReward()));
    bottom.text_tomorrowReward->SetText(Times(state.GetTomorrowReward()));
    // True with 29 of 30 days recorded, when there is no further day to promise.
    const bool isLastDay = state.GetCheckInAllDays() == state.GetSeverCheckInDays() + 1;
    bottom.cont_lastDay->SetSelectedIndex(isLastDay ? com_bottomStatus::Lastday_lastDay
                                                    : com_bottomStatus::Lastday_normalDay);
    bottom.btn_get->SetEnabled(!state.TodayReceiveReward());
    // Only a video day gets the video page; Null shares the other page with interstitial.
    bottom.btn_get->cont_btnStatus->SetSelectedPage(state.GetAds() == AdsType::Video ? "video" : "interstitial");
}

void CheckInUI::CloseEvent() {
    // The close button comes through here, so leaving without a claim also sends the message for
    // the next start step.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NextGameStartProcess);
    CtrlCloseUI();
}

void CheckInUIRealize::OnBind() {
    const com_map& map = *ui->com_map;
    // The order matters: ShowUI pairs the boxes with the day lists by index, so `com_box0` shows
    // day 1 or day 7.
    for (const auto& box :
         {map.com_box0, map.com_box1, map.com_box2, map.com_box3, map.com_box4, map.com_box5, map.com_box6}) {
        boxDayList.push_back(Create<CheckInBoxGCtrl>(box));
    }
    ui->btn_close->onClick.Add(Bind(this, &CheckInUIRealize::CloseEvent));
    ui->com_bottomStatus->btn_get->onClick.Add(Bind(&Ctrl(), &CheckInUICtrl::CheckInEvent));
}

CheckInUICtrl::CheckInUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenCheckInUI, UICtrlMsg::C_CloseCheckInUI, CommonUIConfig::CheckInUI) {}

void CheckInUICtrl::AddListener() {
    OpenOn(ctrlDispatcher, CtrlMsg::OpenCheckIn);
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, IfOpen(&CheckInUI::ShowUI));
}

void CheckInUICtrl::AddServerListener() { ListenServer<S2C_daily_check_in>(Bind(this, &CheckInUICtrl::OnS2C_CheckIn)); }

void CheckInUICtrl::CheckInEvent() {
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::checkin_ui_checkin_btn_click);
    // Only a video day has to be earned first; on other days the request goes out at once.
    if (CheckInGlobal::Instance().GetAds() != AdsType::Video) return RequsetCheckIn();
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &CheckInUICtrl::PlayVideoAdsCallback));
}

void CheckInUICtrl::PlayVideoAdsCallback(bool success) {
    if (success) return RequsetCheckIn();
    // No request is sent, so the day stays unclaimed and the window stays open for another try.
    CommonGlobal::Instance().ShowTips("Play video fail,Can't check in");
    ChannelMgr::Instance().SendStatisticEventWithParam(StatisticConst::checkin_ui_checkin_btn_click_video_failed,
                                                       "CheckIn");
}

void CheckInUICtrl::RequsetCheckIn() {
    C2S_daily_check_in request;
    request.Data();
    request.Send();
}

// The state is still the one from before the check-in: the new one follows this answer.
void CheckInUICtrl::OnS2C_CheckIn(const S2C_daily_check_in& message) {
    // On an error only the statistic is sent, and the window stays open.
    if (message.HasError())
        return ChannelMgr::Instance().SendStatisticEvent(StatisticConst::checkin_ui_checkin_btn_click_failed);
    Close();
    // With 3 days recorded, both the reward and the row passed on are those of day 4. Read after
    // the record had moved to 4, they would be those of day 5.
    const CheckInGlobal& state = CheckInGlobal::Instance();
    CommonGlobal::Instance().CongratulationToRewardAniFlow(
        state.GetTodayReward(), *CheckInVOModel::Instance().RequireVO(state.GetNowCheckInDays()), "reward",
        Bind(this, &CheckInUICtrl::SendCheckInBroadcast));
}

void CheckInUICtrl::SendCheckInBroadcast() {
    const CommonGlobal& hub = CommonGlobal::Instance();
    // BroadcastModel::GetNewBroadcast looks for this exact prefix and slash to build the
    // congratulation, so the two must change together.
    hub.SendBroadcastToSever(Format("Check In/{0}", hub.GetUserName()));
}

}  // namespace tarvok
