// The raffle's small screens: the claim of a prize or free ticket, the rules, and the banner for tickets gained.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/C504_raffle/bindings.h"

namespace tarvok {

enum class RaffleRewardPop { freeTacket, reward };

// Opened with a `RaffleRewardPop`. However it is closed, it claims.
class RaffleRewardPopUI : public TypedUI<UI::C504_raffle::com_raffleRewardPop> {
public:
    explicit RaffleRewardPopUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "RaffleRewardPopUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;
    void OnCloseUIAnimEnd() override;

    void SetRewardInfo(const std::string& amount, int page);

    RaffleRewardPop type = RaffleRewardPop::freeTacket;
};

class RaffleRewardPopUIRealize final : public RaffleRewardPopUI {
public:
    using RaffleRewardPopUI::RaffleRewardPopUI;

private:
    void OnBind() override { ui->btn_claim->onClick.Add(Bind(this, &RaffleRewardPopUI::CtrlCloseUI)); }
};

class RaffleRewardPopUICtrl final : public ScreenCtrl<RaffleRewardPopUIRealize> {
public:
    RaffleRewardPopUICtrl();

private:
    // A state that arrives while the last pop-up is still closing offers what that one is about to claim.
    bool CanOpen(const Payload& /*args*/) override { return !lastOpened_ || lastOpened_->isClose; }
    void OnOpened(const Payload& /*args*/) override { lastOpened_ = ui; }

    Handle<RaffleRewardPopUIRealize> lastOpened_;
};

class RaffleRulesUI : public TypedUI<UI::C504_raffle::com_lotteryRules> {
public:
    explicit RaffleRulesUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "RaffleRulesUI") {}

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnCloseUIAnimEnd() override;

    void LotteryListRenderer(int index, platform::ui::Panel& item);
    void ScrollEndEvent();
};

class RaffleRulesRealize final : public RaffleRulesUI {
public:
    using RaffleRulesUI::RaffleRulesUI;

private:
    void OnBind() override;
};

// Shows the rules once to each player. Either way it then lets the raffle's pop-ups go on.
class RaffleRulesUICtrl final : public ScreenCtrl<RaffleRulesRealize> {
public:
    RaffleRulesUICtrl();

    void OpenUI(const Payload& args) override;

private:
    void AddListener() override;
    void OnOpened(const Payload& args) override;
};

// Opened with the number of tickets; it closes by itself.
class TicketBannerUI final : public TypedUI<UI::C504_raffle::com_getTicketBannerAnim> {
public:
    explicit TicketBannerUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "TicketBannerUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;

    void CloseEvent();
};

class TicketBannerUICtrl final : public MultiScreenCtrl<TicketBannerUI> {
public:
    TicketBannerUICtrl();
};

}  // namespace tarvok
