// The list of the raffle's past winners, oldest first, as it stood when the list was opened.
#pragma once

#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/ui_bindings/C504_raffle/bindings.h"

namespace tarvok {

// Shows a `HistoryInfo`.
class RaffleLotteryRankItemGCtrl final : public GCtrl<UI::C504_raffle::com_lotteryRankItem> {
public:
    using GCtrl::GCtrl;

private:
    void OnFreshView() override;
};

class LotteryRankUI : public TypedUI<UI::C504_raffle::com_lotteryRank> {
public:
    explicit LotteryRankUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "LotteryRankUI") {}

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;

    ListRows<RaffleLotteryRankItemGCtrl> mLotteryRankItems;
};

class LotteryRankUIRealize final : public LotteryRankUI {
public:
    using LotteryRankUI::LotteryRankUI;

private:
    void OnBind() override;
};

class LotteryRankUICtrl final : public ScreenCtrl<LotteryRankUIRealize> {
public:
    LotteryRankUICtrl();
};

}  // namespace tarvok
