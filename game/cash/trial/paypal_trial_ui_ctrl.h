// The working side of the cash task: it keeps the model in step with the server and answers the window's buttons.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/cash/trial/paypal_trial_ui.h"

namespace tarvok {

// Declarations are enough here, as the messages are only taken by reference; the .cpp includes
// their definitions.
struct S2C_friends_info;
struct S2C_friends_info_data;
struct S2C_info;
struct S2C_info_data;
struct S2C_paypaltrial_reduce_time;

// Keeps the subscriptions and requests apart from the controller, which receives the data of a
// message and not the message itself.
class PayPalTrialProxy final : public Object, private Subscriber {
public:
    explicit PayPalTrialProxy(PayPalTrialUICtrl& owner) : ctrl(owner) {}

    void AddServerListener();
    // Ends all of the proxy's subscriptions together; AddServerListener() sets them up again.
    void RemoveServerListener() { StopListening(); }

    void SendPayPalTrialInfoReq() const;
    void SendReduceTimeReq() const;
    void SendFriendInfoReq(const std::vector<std::string>& uids) const;

private:
    void OnReduceTimeResp(const S2C_paypaltrial_reduce_time& message);
    void OnInfoUpdate(const S2C_info& message);
    void OnFriendInfoRespond(const S2C_friends_info& message);

    // Refers back to the owner, so the proxy must not outlive it.
    PayPalTrialUICtrl& ctrl;
};

class PayPalTrialUICtrl final : public ScreenCtrl<PayPalTrialUI> {
public:
    PayPalTrialUICtrl();

    void OpenUI(const Payload& args) override;
    void RefreshWindow();

    void OnCloseClick() { Close(); }
    void OnGetClick();
    void OnAdClick();
    void OnShareClick();
    void OnFriendsClick();

    void OnPayPalTrialInfoUpdate(const S2C_info_data& data);
    void OnInviteInfoUpdate(const S2C_info_data& data);
    void OnFriendInfoRespond(const S2C_friends_info_data& data);

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;
    // Needs the proxy, so AddServerListener() must have run before.
    void RemoveServerListener() override { proxy->RemoveServerListener(); }

    // The first request for the trial data; it too relies on the proxy being there.
    void OnGameStart() { proxy->SendPayPalTrialInfoReq(); }
    void OnWatchVideoFinish(bool success);

    Handle<PayPalTrialModel> model;
    // Empty until the first AddServerListener(), then kept for the controller's life.
    Owned<PayPalTrialProxy> proxy;
    std::vector<std::string> friends;  // The ids of those invited.
};

}  // namespace tarvok
