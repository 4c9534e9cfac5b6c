/*
 * Shows the raffle's past winners as a list. The rows are attached when the window binds, and
 * OnOpen fills them from the history held by RaffleModel, one HistoryInfo to a row. The window
 * sends no request of its own, so it depends on RaffleCtrl having stored an answer beforehand.
 */
#include "game/social/raffle/lottery_rank_ui.h"

#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/common/ui_helpers.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/social/raffle/raffle_model.h"

namespace tarvok {

void RaffleLotteryRankItemGCtrl::OnFreshView() {
    // The fields are written without conditions, so a row that is given another winner keeps
    // nothing of the previous one.
    const auto& info = mData.As<HistoryInfo>();
    ui->text_days->SetText(DateTimeMgr::Instance().GetIntervalDateSimpleString(info.revealed_time));
    ui->text_playerName->SetText(info.name);
    ui->text_lottey->SetText(Format("${0}", info.price));
    ui->text_ticket->SetText(ToText(info.ticket));
    CommonGlobal::Instance().GetPlayerHead(*ui->gld_head, info.icon);
    ui->gld_country->SetUrl(CommonLoadMgr::Instance().GetFlag(info.country));
}

void LotteryRankUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_lotteryRank",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void LotteryRankUI::OnOpen(const Payload& /*args*/) {
    if (const auto& winners = GetModel<RaffleModel>().historyList) mLotteryRankItems.Show(winners->history);
    // Counted after Show, so the placeholder covers both a history that has not arrived and an
    // empty one.
    ui->GetChild("empty").SetVisible(ui->list_lotteryList->ItemCount() == 0);
}

void LotteryRankUIRealize::OnBind() {
    mLotteryRankItems.Attach(*ui->list_lotteryList);
    ui->list_lotteryList->SetVirtual();
    ui->btn_close->onClick.Add(Bind(this, &LotteryRankUI::CtrlCloseUI));
}

LotteryRankUICtrl::LotteryRankUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenLotteryRankUI, UICtrlMsg::C_CloseLotteryRankUI, CommonUIConfig::RaffleUI) {}

}  // namespace tarvok
