/*
 * Shows past exchanges and renews them at each opening. The controller sends the request and opens
 * the window without waiting, so the window first draws what the shared model still holds. The
 * proxy passes a good answer back to the controller, which refills the model and redraws the
 * window if it is still open.
 */
#include "game/cash/season/paypal_activity_record_ui.h"

#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/season/paypal_activity_model.h"
#include "game/protocol/cash_messages.h"

namespace tarvok {
namespace {

std::string NameOf(ActivityRecordState state) {
    switch (state) {
        case ActivityRecordState::Failed: return "Failed";
        case ActivityRecordState::Refused: return "Refused";
        case ActivityRecordState::Processing: return "Processing";
        case ActivityRecordState::Succeed: return "Succeed";
        case ActivityRecordState::Pending: return "Pending";
    }
    // States are cast straight from the server's number, so a value outside the enum can get here
    // and is turned into text as it is.
    return ToText(state);
}

}  // namespace

void PayPalActivityRecordGCtrl::RefreshDisplay() {
    const auto& recordInfo = mData.As<PayPalActivityRecordInfo>();
    ui->text_time->SetText(recordInfo.date);
    ui->text_gift->SetText(recordInfo.gift);
    ui->text_status->SetText(NameOf(recordInfo.state));
}

void PayPalActivityRecordUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G018_lollipopWallet",
            .assetName = "com_lollipopWallet",
            .layerType = UILayerType::Top,
            .isNeedUIAnimation = true};
}

void PayPalActivityRecordUI::OnInit() { model = GetModel<PayPalActivityRecordModel>(); }

void PayPalActivityRecordUI::OnBind() {
    ui->btn_close->onClick.Add(Bind(&Ctrl(), &PayPalActivityRecordUICtrl::OnCloseClick));
}

void PayPalActivityRecordUI::OnOpen(const Payload& /*args*/) {
    // The rows need their list before `RefreshDisplay` can show records in it.
    recordItems.Attach(*ui->list_lollipopWalletList);
    RefreshDisplay();
}

void PayPalActivityRecordUI::RefreshDisplay() {
    recordItems.Show(model->AllRecordInfos);
    // The notice is also visible before the first answer, when the model is still empty.
    ui->GetChild("empty").SetVisible(model->AllRecordInfos.empty());
}

void PayPalActivityRecordProxy::AddServerListener() {
    ListenServer<S2C_redeem_history>(Bind(this, &PayPalActivityRecordProxy::OnRedeemHistoryResp));
}

void PayPalActivityRecordProxy::SendRedeemHistoryReq() const {
    C2S_redeem_history request;
    request.Data().type = PayPalActivityModel::SpecCoinName;
    request.Send();
}

void PayPalActivityRecordProxy::OnRedeemHistoryResp(const S2C_redeem_history& message) {
    // An error leaves the model alone, so the records of the last good answer stay on screen.
    if (message.HasError()) return CommonGlobal::Instance().ShowTips(message.err);
    uiCtrl.OnHistoryRecordResp(message.Data());
}

PayPalActivityRecordUICtrl::PayPalActivityRecordUICtrl()
    : ScreenCtrl(UICtrlMsg::PayPalActivityRecordUI_Open, UICtrlMsg::PayPalActivityRecordUI_Close) {}

void PayPalActivityRecordUICtrl::OnInit() { model = GetModel<PayPalActivityRecordModel>(); }

void PayPalActivityRecordUICtrl::AddServerListener() {
    // Made once and kept, since removing the listeners does not destroy it. `OpenUI` and
    // `RemoveServerListener` use the proxy unchecked, so this must run before them.
    if (!proxy) proxy = Create<PayPalActivityRecordProxy>(*this);
    proxy->AddServerListener();
}

void PayPalActivityRecordUICtrl::OpenUI(const Payload& args) {
    // Does not wait for the answer; `OnHistoryRecordResp` redraws the window when it arrives.
    proxy->SendRedeemHistoryReq();
    ScreenCtrl::OpenUI(args);
}

void PayPalActivityRecordUICtrl::OnHistoryRecordResp(const S2C_redeem_history_data& data) {
    // The answer replaces the old records rather than adding to them, so repeated openings do not
    // produce duplicates.
    model->AllRecordInfos.clear();
    for (const SpecCoinRecordData& record : data.records) {
        model->AllRecordInfos.push_back(std::make_shared<PayPalActivityRecordInfo>(
            PayPalActivityRecordInfo{.date = DateTimeMgr::Instance().TimestampToString(record.time),
                                     .gift = Format("PayPal Gift Card {0}{1}", record.currency, record.amount),
                                     .state = static_cast<ActivityRecordState>(record.status)}));
    }
    // The answer may come after the window was closed. The model is updated all the same, and the
    // next opening shows it.
    if (IsOpen()) ui->RefreshDisplay();
}

}  // namespace tarvok
