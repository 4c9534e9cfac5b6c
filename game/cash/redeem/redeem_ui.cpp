/*
 * Opens the redeem window behind two gates and keeps its pages up to date. The controller tests
 * the stored consent and the feature switch, then lets the window open and asks for fresh redeem
 * information. The window builds its panels on opening, and tab clicks and controller messages
 * refresh them from then on. The wallet button is shared by the pages, so its title is rewritten
 * as the page changes.
 */
#include "game/cash/redeem/redeem_ui.h"

#include "framework/foundation/storage/prefs_util.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/redeem/gift_wallet_ui.h"
#include "game/cash/redeem/redeem_tip_ui.h"
#include "game/cash/redeem/redeem_type.h"

namespace tarvok {
namespace {

// The wallet button names the newest record.
template <class Record>
std::string WalletTitle(const std::optional<std::vector<Record>>& records) {
    // Takes the first record as the newest, so the list must arrive newest first. A missing list
    // and an empty one both give the plain title.
    return records && !records->empty() ? DescribeRecord(records->front()) : "GIFT WALLET";
}

std::string GiftWalletTitle() { return WalletTitle(CommonGlobal::Instance().InfoData().gifts); }
std::string PayPalWalletTitle() { return WalletTitle(CommonGlobal::Instance().InfoData().redeem_cashes); }

}  // namespace

void RedeemUI::SetUIInfo(UIInfo& info) {
    info = {
        .packageName = "C503_redeem", .assetName = "com_redeem", .layerType = UILayerType::Top, .isNeedUIMask = true};
}

void RedeemUI::OnOpen(const Payload& args) {
    // Each opening makes new panels, and each fills its page at once. The refresh methods use them
    // without a check, so they must not run before this.
    giftPanel_ = Create<GiftCardGCtrlRealize>(ui->com_giftRedeem);
    payPalPanel_ = Create<PayPalCardGCtrlRealize>(ui->com_payPalRedeem);
    cashPanel_ = Create<CashGCtrlRealize>(ui->com_cashRedeem);
    ui->btn_giftWallet->SetTitle(GiftWalletTitle());
    if (!args.IsInt()) return;
    const auto page = args.AsEnum<RedeemType>();
    // The enum's values double as page indices: 1 selects PayPal, while 3 or -1 is ignored and the
    // page stays as it is.
    if (page >= RedeemType::gift && page <= RedeemType::cash) ui->cont_showStatus->SetSelectedIndex(args.AsInt());
}

// Leaves both card lists alone, as they have messages of their own. The cash page has no list, so
// it is refreshed whole.
void RedeemUI::OnInfoUpdated() {
    giftPanel_->RefreshTopTexts();
    payPalPanel_->RefreshTopTexts();
    cashPanel_->Refresh();
    const auto page = static_cast<RedeemType>(ui->cont_showStatus->SelectedIndex());
    // The cash page has no wallet title of its own, so there the button keeps its last one.
    if (page == RedeemType::gift) ui->btn_giftWallet->SetTitle(GiftWalletTitle());
    if (page == RedeemType::paypal) ui->btn_giftWallet->SetTitle(PayPalWalletTitle());
}

void RedeemUI::OnGiftTabClick() {
    ui->btn_giftWallet->SetTitle(GiftWalletTitle());
    RefreshGiftCards();
}

void RedeemUI::OnPayPalTabClick() {
    ui->btn_giftWallet->SetTitle(PayPalWalletTitle());
    RefreshPayPalCards();
}

void RedeemUI::OnWalletClick() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenGiftWalletUI, ui->cont_showStatus->SelectedIndex());
}

// The button names differ from the `RedeemType` names: `btn_cashToggle` leads to the PayPal
// handler and `btn_redeemToggle` to the cash one. The tab handlers refresh contents but do not
// select a page.
void RedeemUIRealize::OnBind() {
    ui->btn_diamondToggle->onClick.Add(Bind(this, &RedeemUIRealize::OnGiftTabClick));
    ui->btn_cashToggle->onClick.Add(Bind(this, &RedeemUIRealize::OnPayPalTabClick));
    ui->btn_redeemToggle->onClick.Add(Bind(this, &RedeemUIRealize::OnCashTabClick));
    ui->btn_giftWallet->onClick.Add(Bind(this, &RedeemUIRealize::OnWalletClick));
    ui->btn_close->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
}

RedeemUICtrl::RedeemUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenRedeemUI, UICtrlMsg::C_CloseRedeemUI, CommonUIConfig::RedeemUI) {}

void RedeemUICtrl::AddListener() {
    // `IfOpen` matters because these methods use panels that exist only after `OnOpen`.
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, IfOpen(&RedeemUI::OnInfoUpdated));
    Listen(ctrlDispatcher, CtrlMsg::FreshGiftCard, IfOpen(&RedeemUI::RefreshGiftCards));
    Listen(ctrlDispatcher, CtrlMsg::FreshPayPalCard, IfOpen(&RedeemUI::RefreshPayPalCards));
}

void RedeemUICtrl::OpenUI(const Payload& args) {
    // Consent is tested before the switch, so a new player sees the dialog first. Agreeing sends
    // the open message again, which comes back through here and then meets the switch.
    if (!PrefsUtil::ReadBool(RedeemTipUICtrl::key)) return uiCtrlDispatcher->Dispatch(UICtrlMsg::RedeemTipUI_Open);
    const CommonGlobal& common = CommonGlobal::Instance();
    if (!common.GiftSwitch()) return common.ShowTips("Function not open");
    ScreenCtrl::OpenUI(args);
}

void RedeemUICtrl::OnOpened(const Payload& /*args*/) { ctrlDispatcher->Dispatch(CtrlMsg::InitRedeemInfo); }

}  // namespace tarvok
