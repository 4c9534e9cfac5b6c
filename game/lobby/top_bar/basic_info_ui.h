// The top bar: the player's balances, over the lobby and the battle alike. It also tells the reward animation where
// its counters are. Every widget slot is optional; what belongs to an empty one is skipped.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS609_basicInfo/bindings.h"

namespace tarvok {

class BasicInfoUI : public TypedUI<UI::CS609_basicInfo::com_basicInfo> {
public:
    explicit BasicInfoUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "BasicInfoUI") {}

    void SetDiamondText();
    void SetRedeemTitleStatus();
    void SetLevelProgressValue();
    void SetCoinText();
    void SetCashText();
    void SetCashSymolText();
    void SetGPCardText();
    void SetGPCardVisable();
    void SetUIStatusCont();
    void SetRewardConst();

protected:
    void OnOpen(const Payload& args) override;

    Handle<platform::ui::Controller> cont_uiStatus, cont_RedeemTitle, cont_gpCard;
    Handle<platform::ui::Image> img_diamond, img_coin, img_cash;
    Handle<platform::ui::Button> btn_diamond, btn_coin, btn_redeemTitle, btn_cash, btn_gpCard, btn_lv;
    Handle<platform::ui::TextField> text_diamonds, text_coin, text_cash, text_symol, text_gpCard, text_level;
    Handle<platform::ui::ProgressBar> pb_lv;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& /*args*/) override { InitUICom(); }

    void InitUICom();
    void DiamondEvent();
    void CoinEvent();
    void CashEvent();
    void LevelEvent();
    void RedeemTitleEvent();
    void GPCardEvent();
};

// Adds the seasonal activity's two balances.
class BasicInfoUIRealize final : public BasicInfoUI {
public:
    using BasicInfoUI::BasicInfoUI;

private:
    void OnBind() override;
    void AddListener() override;
    void OnOpen(const Payload& args) override;

    void RefreshCandyAndPayPal();
    void OnPPCardClick();
};

class BasicInfoUICtrl final : public ScreenCtrl<BasicInfoUIRealize> {
public:
    BasicInfoUICtrl();

private:
    void AddListener() override;

    // While a reward animation runs, the counters are its to write.
    bool CanRefreshCounters() const;

    void OnRewardAniEnd();
    void RefreshBasicInfo();
    void RefreshLevelInfo();
    void RefreshCoinInfo();
    void RefreshDiamondInfo();
    void RefreshCashInfo();
    void RefreshGPCardInfo();
};

}  // namespace tarvok
