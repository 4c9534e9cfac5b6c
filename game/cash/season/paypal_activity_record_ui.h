// The seasonal activity's exchange history. Every opening asks the server again; the last answer shows meanwhile.
#pragma once

#include "framework/core/module/base_model.h"
#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/ui_bindings/G018_lollipopWallet/bindings.h"

namespace tarvok {

class PayPalActivityRecordUICtrl;
struct S2C_redeem_history;
struct S2C_redeem_history_data;

// The numbers are the server's status codes, cast without translation: Refused is -1, Processing
// 0, Succeed 1 and Pending 2. Reordering or inserting a name would change what players see for
// existing records.
enum class ActivityRecordState { Failed = -2, Refused, Processing, Succeed, Pending };

// Holds texts that are ready to show. The controller formats date and gift once per answer, so a
// row only copies them.
struct PayPalActivityRecordInfo {
    std::string date;
    std::string gift;
    ActivityRecordState state = ActivityRecordState::Processing;
};

class PayPalActivityRecordModel final : public BaseModel {
public:
    // Written by the controller and read by the window through the same model. It outlasts a
    // closed window, which is why old records can show while a new answer is awaited.
    std::vector<std::shared_ptr<PayPalActivityRecordInfo>> AllRecordInfos;
};

// One line of the list. Its data is a `PayPalActivityRecordInfo`.
class PayPalActivityRecordGCtrl final : public GCtrl<UI::G018_lollipopWallet::com_giftWalletIten> {
public:
    using GCtrl::GCtrl;

private:
    void OnFreshView() override { RefreshDisplay(); }
    void RefreshDisplay();
};

class PayPalActivityRecordUI final
    : public TypedUI<UI::G018_lollipopWallet::com_lollipopWallet, PayPalActivityRecordUICtrl> {
public:
    explicit PayPalActivityRecordUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "PayPalActivityRecordUI") {}

    // Public because the controller calls it when an answer arrives during an open window.
    void RefreshDisplay();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpen(const Payload& args) override;

    Handle<PayPalActivityRecordModel> model;
    ListRows<PayPalActivityRecordGCtrl> recordItems;
};

class PayPalActivityRecordProxy final : public Object, private Subscriber {
public:
    explicit PayPalActivityRecordProxy(PayPalActivityRecordUICtrl& ctrl) : uiCtrl(ctrl) {}

    void AddServerListener();
    // Ends the subscriptions only; the proxy can be given listeners again later.
    void RemoveServerListener() { StopListening(); }
    void SendRedeemHistoryReq() const;

private:
    void OnRedeemHistoryResp(const S2C_redeem_history& message);

    // A plain reference, so the proxy must not outlive its controller. Being owned by that
    // controller ensures this.
    PayPalActivityRecordUICtrl& uiCtrl;  // The owner.
};

class PayPalActivityRecordUICtrl final : public ScreenCtrl<PayPalActivityRecordUI> {
public:
    PayPalActivityRecordUICtrl();

    void OpenUI(const Payload& args) override;
    void OnCloseClick() { Close(); }
    void OnHistoryRecordResp(const S2C_redeem_history_data& data);

private:
    void OnInit() override;
    void AddServerListener() override;
    void RemoveServerListener() override { proxy->RemoveServerListener(); }

    Handle<PayPalActivityRecordModel> model;
    // Empty until the first `AddServerListener`.
    Owned<PayPalActivityRecordProxy> proxy;
};

}  // namespace tarvok
