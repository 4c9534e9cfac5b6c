#include "game/cash/gp_card/gp_card_exchange_ui.h"

#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"

namespace tarvok {

void GPCardExchangeUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS611_googleplayCard", .assetName = "com_gpCardExchange", .isNeedUIAnimation = true};
}

void GPCardExchangeUI::OnOpenBefore(const Payload& /*args*/) {
    if (btn_close) btn_close->onClick.Add(Bind(&Ctrl(), &GPCardExchangeUICtrl::OnCloseClick));
    if (btn_exchange) btn_exchange->onClick.Add(Bind(&Ctrl(), &GPCardExchangeUICtrl::OnExchangeClick));
}

void GPCardExchangeUI::OnOpen(const Payload& /*args*/) {
    if (text_value) text_value->SetText(CommonGlobal::Instance().GPCardString());
}

void GPCardExchangeUIRealize::OnBind() {
    btn_close = ui->com_googleNumber->btn_close;
    btn_exchange = ui->btn_exchange;
    text_value = ui->com_googleNumber->text_value;
}

GPCardExchangeUICtrl::GPCardExchangeUICtrl()
    : ScreenCtrl(UICtrlMsg::GPCardExchangeUI_Open, UICtrlMsg::GPCardExchangeUI_Close,
                 CommonUIConfig::GooglePlayCardUI) {}

void GPCardExchangeUICtrl::OnExchangeClick() { CommonGlobal::Instance().ShowTips(AppCommonVOStatic::gpCardTips); }

}  // namespace tarvok
