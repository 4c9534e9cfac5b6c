// The popup that offers a Google Play card value for a video: the next level card, or the value that the card task
// brings. A claimed card flies to the balance, and the popup closes.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/cash/gp_card/gp_card_exchange_model.h"
#include "game/ui_bindings/CS611_googleplayCard/bindings.h"

namespace tarvok {

class GPCardCongratulationUICtrl;

class GPCardCongratulationModel final : public BaseModel {};

// Works on whichever of its widgets the subclass has filled in.
class GPCardCongratulationUI
    : public TypedUI<UI::CS611_googleplayCard::com_gpCardCongratulations, GPCardCongratulationUICtrl> {
public:
    void FlyCards();

protected:
    explicit GPCardCongratulationUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "GPCardCongratulationUI") {}

    Handle<platform::ui::Widget> btn_googleClaim;
    Handle<platform::ui::Widget> btn_noThanks;
    Handle<platform::ui::Widget> text_value;
    Handle<platform::ui::Widget> gld_gpCardEndPos;
    std::vector<Handle<platform::ui::Widget>> gpCardGraphs;  // In the order they leave.
    bool needFlyEffect = false;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnClose() override;

    void OnFlightEnd();
};

class GPCardCongratulationUIRealize final : public GPCardCongratulationUI {
public:
    explicit GPCardCongratulationUIRealize(BaseUICtrl& ctrl) : GPCardCongratulationUI(ctrl) {}

private:
    void OnBind() override;
};

class GPCardCongratulationUICtrl final : public ScreenCtrl<GPCardCongratulationUIRealize> {
public:
    GPCardCongratulationUICtrl();

    void OpenUI(const Payload& args) override;
    // The value on offer.
    float AddGooglePlayCard() const;
    void OnClaimClick();
    void OnNoThanksClick() { Close(); }

    GPCardCongratulationInfo Info;  // Of the latest request that found the popup closed.

private:
    void OnInit() override;
    void OnWatchAdFinish(bool isSuccess);

    Handle<GPCardExchangeModel> exchangeModel;
};

}  // namespace tarvok
