#include "game/cash/redeem/gift_wallet_ui.h"

#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/redeem/redeem_ctrl.h"

namespace tarvok {
namespace {

using Item = UI::C503_redeem::com_giftWalletIten;

// By the status that the server gives a record.
constexpr std::pair<int, int> kStatusPages[] = {
    {0, Item::Showstatus_processing}, {1, Item::Showstatus_succeed}, {2, Item::Showstatus_pending},
    {-1, Item::Showstatus_vioaltion}, {-2, Item::Showstatus_failed},
};

}  // namespace

std::string DescribeRecord(const GiftRecordData& record) {
    return Format("{0} {1} {2}{3}", record.provider, record.type, record.currency, record.amount);
}

std::string DescribeRecord(const CashRecordData& record) {
    return Format("cash redeem{0}{1}", record.currency, record.amount);
}

void GiftWalletItemGCtrl::OnFreshView() {
    if (const auto* gift = mData.TryAs<GiftRecordData>()) return Show(gift->time, DescribeRecord(*gift), gift->status);
    const auto& cash = mData.As<CashRecordData>();
    Show(cash.time, DescribeRecord(cash), cash.status);
}

void GiftWalletItemGCtrl::Show(int time, const std::string& description, int status) {
    const DateTimeMgr& dates = DateTimeMgr::Instance();
    ui->text_time->SetText(dates.DateTimeToYYYYMMDD(dates.GetDateTime(time)));
    ui->text_gift->SetText(description);
    for (const auto& [knownStatus, page] : kStatusPages) {
        if (knownStatus == status) ui->cont_showStatus->SetSelectedIndex(page);
    }
}

void GiftWalletUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C503_redeem",
            .assetName = "com_giftWallet",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void GiftWalletUI::OnBind() {
    ui->btn_close->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
    rows_->Attach(*ui->list_giftWalletList);
}

void GiftWalletUI::RefreshList() {
    const S2C_info_data& info = CommonGlobal::Instance().InfoData();
    switch (Ctrl().giftsType) {
        case GiftsType::diamondCard: rows_->Show(info.gifts.value_or(std::vector<GiftRecordData>())); break;
        case GiftsType::palPayCard: rows_->Show(info.redeem_cashes.value_or(std::vector<CashRecordData>())); break;
    }
    ui->GetChild("empty").SetVisible(ui->list_giftWalletList->ItemCount() == 0);
}

GiftWalletUICtrl::GiftWalletUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenGiftWalletUI, UICtrlMsg::C_CloseGiftWalletUI, CommonUIConfig::RedeemUI) {}

void GiftWalletUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, IfOpen(&GiftWalletUI::RefreshList));
}

void GiftWalletUICtrl::OnOpening(const Payload& args) {
    giftsType = args.AsEnum<GiftsType>();
    switch (giftsType) {
        case GiftsType::diamondCard: return ctrlDispatcher->Dispatch(CtrlMsg::RequsetRedeemRecord, kGiftRecordsField);
        case GiftsType::palPayCard: return ctrlDispatcher->Dispatch(CtrlMsg::RequsetRedeemRecord, kCashRecordsField);
    }
}

}  // namespace tarvok
