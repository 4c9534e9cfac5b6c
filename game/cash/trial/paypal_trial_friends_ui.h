// The cash task's list of invited friends, as the task knew them when the window opened.
#pragma once

#include "framework/core/module/base_model.h"
#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/ui_bindings/CS610_paypalTrial/bindings.h"

namespace tarvok {

class PayPalTrialFriendsModel final : public BaseModel {};

// One friend. Its data is a `PayPalTrialFriendInfo`.
class PayPalTrialFriendItemGCtrl final : public GCtrl<UI::CS610_paypalTrial::com_friendItem> {
public:
    using GCtrl::GCtrl;

private:
    void InitUI() override;
    void OnFreshView() override;
    void OnInvitingClick();
};

class PayPalTrialFriendsUI final : public TypedUI<UI::CS610_paypalTrial::com_paypalTrialFriends> {
public:
    explicit PayPalTrialFriendsUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "PayPalTrialFriendsUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const Payload& args) override;

    Owned<ListRows<PayPalTrialFriendItemGCtrl>> friendItems = Create<ListRows<PayPalTrialFriendItemGCtrl>>();
};

class PayPalTrialFriendsUICtrl final : public ScreenCtrl<PayPalTrialFriendsUI> {
public:
    PayPalTrialFriendsUICtrl();
};

}  // namespace tarvok
