// The window that shows the Google Play card balance. Its exchange button only shows a tip: nothing is redeemed.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS611_googleplayCard/bindings.h"

namespace tarvok {

class GPCardExchangeUICtrl;

// Works on whichever of its widgets the subclass has filled in.
class GPCardExchangeUI : public TypedUI<UI::CS611_googleplayCard::com_gpCardExchange, GPCardExchangeUICtrl> {
protected:
    explicit GPCardExchangeUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "GPCardExchangeUI") {}

    Handle<platform::ui::Widget> btn_close;
    Handle<platform::ui::Widget> btn_exchange;
    Handle<platform::ui::Widget> text_value;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
};

class GPCardExchangeUIRealize final : public GPCardExchangeUI {
public:
    explicit GPCardExchangeUIRealize(BaseUICtrl& ctrl) : GPCardExchangeUI(ctrl) {}

private:
    void OnBind() override;
};

class GPCardExchangeUICtrl final : public ScreenCtrl<GPCardExchangeUIRealize> {
public:
    GPCardExchangeUICtrl();

    void OnExchangeClick();
    void OnCloseClick() { Close(); }
};

}  // namespace tarvok
