/*
 * Runs the raffle's small screens. The claim pop-up shows a prize or the daily ticket and sends
 * the claim once its closing animation ends. The rules window reports its closing, or its being
 * skipped, to the pop-up sequence in RaffleCtrl, which waits for that message before it goes on.
 * The ticket banner plays one animation and then closes itself.
 */
#include "game/social/raffle/raffle_popups.h"

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/common/ui_helpers.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/social/raffle/raffle_model.h"

namespace tarvok {

using namespace UI::C504_raffle;

void RaffleRewardPopUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_raffleRewardPop",
            .layerType = UILayerType::Top,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void RaffleRewardPopUI::OnOpen(const Payload& args) {
    // Kept for OnCloseUIAnimEnd, which gets no arguments and must know which claim to send.
    type = args.AsEnum<RaffleRewardPop>();
    if (type == RaffleRewardPop::freeTacket)
        return SetRewardInfo(ToText(CommonGlobal::Instance().ConfData().daily_free), com_content::Lottery_freeTicket);

    // A prize is read from the stored state, so this branch needs extraInfo to be present;
    // RaffleUI asks for the pop-up once such a state has arrived.
    const auto& state = *GetModel<RaffleModel>().extraInfo;
    const bool isDiamonds = static_cast<RewardType>(state.reward_type) == RewardType::diamond;
    // Ranks start at 1 and pages at 0, so rank 1 selects page 0. A prize in diamonds shows its
    // credit, another one its dollar sum.
    SetRewardInfo(isDiamonds ? ToText(state.credit) : Format("${0}", state.USDs), state.rank - 1);
}

void RaffleRewardPopUI::SetRewardInfo(const std::string& amount, int page) {
    ui->com_content->text_cashNumberClaimed->SetText(amount);
    ui->com_content->cont_lottery->SetSelectedIndex(page);
}

void RaffleRewardPopUI::OnCloseUIAnimEnd() {
    // The free-ticket message carries no payload, which RaffleCtrl reads as a ticket not earned by
    // a video.
    CtrlDispatcher::Instance().Dispatch(type == RaffleRewardPop::reward ? CtrlMsg::GetRaffleRewardMsg
                                                                        : CtrlMsg::GetFreeOrADTicketMsg);
}

RaffleRewardPopUICtrl::RaffleRewardPopUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenRaffleRewardUI, UICtrlMsg::C_CloseRaffleRewardUI, CommonUIConfig::RaffleUI) {}

void RaffleRulesUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_lotteryRules",
            .layerType = UILayerType::Top,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void RaffleRulesUI::OnCloseUIAnimEnd() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::NextRafflePopupsProcess); }

void RaffleRulesUI::LotteryListRenderer(int index, platform::ui::Panel& item) {
    Cast<com_rules>(item).gld_ruleImg->SetUrl(
        CommonLoadMgr::Instance().LoadGameUIUrl(RaffleModel::RaffleRules.at(index)));
}

void RaffleRulesUI::ScrollEndEvent() {
    ui->cont_lotteryRules->SetSelectedIndex(ui->list_lotteryList->FirstIndexInView());
}

void RaffleRulesRealize::OnBind() {
    platform::ui::List& pages = *ui->list_lotteryList;
    pages.itemRenderer = Bind(this, &RaffleRulesRealize::LotteryListRenderer);
    pages.SetItemCount(static_cast<int>(RaffleModel::RaffleRules.size()));
    pages.onScrollEnd.Add(Bind(this, &RaffleRulesRealize::ScrollEndEvent));
    ui->btn_close->onClick.Add(Bind(this, &RaffleRulesUI::CtrlCloseUI));
}

RaffleRulesUICtrl::RaffleRulesUICtrl()
    : ScreenCtrl(UICtrlMsg::RaffleRulesUI_Open, UICtrlMsg::RaffleRulesUI_Close, CommonUIConfig::RaffleUI) {}

void RaffleRulesUICtrl::AddListener() { OpenOn(ctrlDispatcher, CtrlMsg::OpenRaffleRules); }

void RaffleRulesUICtrl::OpenUI(const Payload& args) {
    // The sequence is waiting on the rules step, so skipping the window must send the message that
    // its closing would have sent.
    if (PreferencesMgr::Instance().RaffleGuide_Game())
        return ctrlDispatcher->Dispatch(CtrlMsg::NextRafflePopupsProcess);
    ScreenCtrl::OpenUI(args);
}

// Marked as seen on opening, so a player who leaves without closing the rules does not get them
// again.
void RaffleRulesUICtrl::OnOpened(const Payload& /*args*/) { PreferencesMgr::Instance().SetRaffleGuide_Game(true); }

void TicketBannerUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle", .assetName = "com_getTicketBannerAnim", .layerType = UILayerType::Highest};
}

void TicketBannerUI::OnOpen(const Payload& args) {
    ui->com_getTicket->text_number->SetText(ToText(args.AsInt()));
    ui->tra_appear->Play(Bind(this, &TicketBannerUI::CloseEvent));
}

// Called back by the animation started in OnOpen. CloseUI gets this instance, to tell the ctrl
// which banner is done.
void TicketBannerUI::CloseEvent() { Ctrl().CloseUI(Handle<Object>(*this)); }

TicketBannerUICtrl::TicketBannerUICtrl()
    : MultiScreenCtrl(UICtrlMsg::TicketBannerUI_Open, UICtrlMsg::TicketBannerUI_Close, CommonUIConfig::RaffleUI) {}

}  // namespace tarvok
