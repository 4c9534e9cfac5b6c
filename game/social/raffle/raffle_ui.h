// The raffle window: the latest winner, the prizes with their chances, the draw under way and the ticket packs.
#pragma once

#include <memory>
#include <optional>

#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/social/raffle/raffle_model.h"
#include "game/ui_bindings/C504_raffle/bindings.h"

namespace banyox {
class TimerInfo;
}

namespace tarvok {

// A prize row; its data is its position.
class RaffleLotteryItemGCtrl final : public GCtrl<UI::C504_raffle::com_lotteyAwardsChance> {
public:
    using GCtrl::GCtrl;

private:
    void OnFreshView() override;
};

// A ticket pack; its data is the pack's index.
class RaffleBuyTicketItemGCtrl final : public GCtrl<UI::C504_raffle::com_ticketAndDiamond> {
public:
    using GCtrl::GCtrl;

private:
    void OnBind() override;
    void OnFreshView() override;

    void OnBuy();
};

class RaffleUI : public TypedUI<UI::C504_raffle::com_raffle> {
public:
    explicit RaffleUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "RaffleUI") {}

    void FreshUIInfo();
    void SetPrizewinnerInfo();
    void IsNeedShowRewardPop();

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnInit() override;
    void AddListener() override;
    void OnOpen(const Payload& /*args*/) override { FreshUIInfo(); }
    void Update() override;
    void OnClose() override;

    void AddLoopTimerEvent();
    void RequestDrawState();
    void ShowLotteryRank();

    Handle<RaffleModel> model;
    ListRows<RaffleLotteryItemGCtrl> mLotteryItems;
    ListRows<RaffleBuyTicketItemGCtrl> mTicketItems;
    std::optional<HistoryInfo> historyInfo;  // The winner on show.
    std::optional<int64_t> leadTime;         // The seconds on show.
    std::shared_ptr<TimerInfo> timerInfo;
};

class RaffleUIRealize final : public RaffleUI {
public:
    using RaffleUI::RaffleUI;

private:
    void OnBind() override;
};

class RaffleUICtrl final : public ScreenCtrl<RaffleUIRealize> {
public:
    RaffleUICtrl();

    void OpenUI(const Payload& args) override;
    void CloseUI(const Payload& args) override;

private:
    void AddListener() override;
    void OnOpened(const Payload& args) override;

    void FreshRaffleExtraInfo();
};

}  // namespace tarvok
