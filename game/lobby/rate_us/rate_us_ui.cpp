/*
 * Links three popups through open messages. The first builds a row of stars, and a click on one
 * passes its index to the controller, which opens either the store popup or the feedback popup and
 * closes the row. The main buttons of those two hand over to the channel.
 */
#include "game/lobby/rate_us/rate_us_ui.h"

#include "framework/net/channel/channel.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "platform/base/log.h"

namespace tarvok {
namespace {

using UI::CS602_rateUs::btn_star;

constexpr int kStarCount = 5;
// An index, not a count: 3 lights the four stars 0 to 3 before any click.
constexpr int kLastStarLitAtFirst = 3;
constexpr int kNoStar = -1;

UIInfo Popup(const char* component) {
    return {.packageName = "CS602_rateUs", .assetName = component, .layerType = UILayerType::Top, .isNeedUIMask = true};
}

}  // namespace

void RateUsUI::SetUIInfo(UIInfo& info) { info = Popup("com_rateUs"); }

void RateUsUI::OnOpenBefore(const Payload& /*args*/) {
    ui->btn_close->onClick.Add(Bind(this, &RateUsUI::CtrlCloseUI));
    ui->list_star->itemRenderer = Bind(this, &RateUsUI::RenderStar);
    // Creates the stars through RenderStar, so it must come before SetStarLevel, which walks
    // starItems.
    ui->list_star->SetItemCount(kStarCount);
    SetStarLevel(kLastStarLitAtFirst);
}

void RateUsUI::RenderStar(int index, platform::ui::Panel& cell) {
    // The vector holds the stars through owning pointers, so the reference captured by the click
    // handler stays valid when the vector grows.
    StarGCtrl& star = *starItems.emplace_back(Create<StarGCtrl>(cell));
    star.Index = index;
    cell.onClick.Add(Bind(this, [this, &star] { StarClickEvent(star); }));
}

void RateUsUI::StarClickEvent(const StarGCtrl& star) { Ctrl().SetRateUs(star.Index); }

void RateUsUI::SetStarLevel(int index) {
    for (const auto& star : starItems) {
        star->SetStatus(star->Index <= index ? btn_star::Starstatus_down : btn_star::Starstatus_up);
    }
}

RateUsUICtrl::RateUsUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenRateUsUI, UICtrlMsg::C_CloseRateUsUI, CommonUIConfig::RateUsUI) {}

void RateUsUICtrl::OpenUI(const Payload& args) {
    ScreenCtrl::OpenUI(args);
    // Runs after the base has opened the popup. With -1 SetRateUs only writes the log line, and
    // the stars stay as they are.
    SetRateUs(kNoStar);
}

void RateUsUICtrl::SetRateUs(int starIndex) {
    platform::Log::Info(Format("您评价了  {0}  星", starIndex));
    if (starIndex < 0) return;
    // With five stars, index 4 leads to the store and 0 to 3 lead to feedback.
    uiCtrlDispatcher->Dispatch(starIndex == kStarCount - 1 ? UICtrlMsg::C_OpenFullRateUI : UICtrlMsg::C_OpenFeedBackUI);
    Close();
}

void FullRateUI::SetUIInfo(UIInfo& info) { info = Popup("com_fullRate"); }

void FullRateUI::OnOpenBefore(const Payload& /*args*/) {
    ui->btn_rateUs->onClick.Add(Bind(&Ctrl(), &FullRateUICtrl::OnFullRate));
    ui->btn_close->onClick.Add(Bind(this, &FullRateUI::CtrlCloseUI));
}

FullRateUICtrl::FullRateUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenFullRateUI, UICtrlMsg::C_CloseFullRateUI, CommonUIConfig::RateUsUI) {}

void FullRateUICtrl::OnFullRate() { Channel::Current().openAppInGooglePlay(); }

void FeedBackUI::SetUIInfo(UIInfo& info) { info = Popup("com_feedBack"); }

void FeedBackUI::OnOpenBefore(const Payload& /*args*/) {
    ui->btn_feedback->onClick.Add(Bind(&Ctrl(), &FeedBackUICtrl::OnFeedBack));
    ui->btn_close->onClick.Add(Bind(this, &FeedBackUI::CtrlCloseUI));
}

FeedBackUICtrl::FeedBackUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenFeedBackUI, UICtrlMsg::C_CloseFeedBackUI, CommonUIConfig::FeedBackUI) {}

void FeedBackUICtrl::OnFeedBack() { Channel::Current().feedback(""); }

}  // namespace tarvok
