/*
 * Asks for consent before the redeem window may open. Agreeing stores the consent, closes the
 * dialog and sends the redeem window's open message again. Declining only closes it, so the next
 * attempt brings the dialog back.
 */
#include "game/cash/redeem/redeem_tip_ui.h"

#include "framework/foundation/storage/prefs_util.h"
#include "game/app/common/game_const.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "platform/device/application.h"

namespace tarvok {

void RedeemTipUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS613_redeemTip",
            .assetName = "com_redemptionTips",
            .layerType = UILayerType::Highest,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void RedeemTipUI::OnBind() {
    ui->btn_agree->onClick.Add(Bind(&Ctrl(), &RedeemTipUICtrl::OnAgreeClick));
    ui->btn_notNow->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
    ui->btn_policy2->onClick.Add(Bind(this, [] { platform::Application::OpenUrl(GameConst::PrivacyPolicyLink()); }));
}

RedeemTipUICtrl::RedeemTipUICtrl() : ScreenCtrl(UICtrlMsg::RedeemTipUI_Open, UICtrlMsg::RedeemTipUI_Close) {}

void RedeemTipUICtrl::OnAgreeClick() {
    // Has to come before the dispatch below: `RedeemUICtrl::OpenUI` reads this preference and
    // would otherwise open the dialog again.
    PrefsUtil::WriteBool(key, true);
    Close();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRedeemUI);
}

}  // namespace tarvok
