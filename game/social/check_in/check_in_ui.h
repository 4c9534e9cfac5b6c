// The daily check-in window: a map of days with their diamonds, and the claim. The game books the reward itself once
// the server has confirmed the check-in.
#pragma once

#include <vector>

#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS604_checkIn/bindings.h"

namespace tarvok {

class CheckInUICtrl;
struct S2C_daily_check_in;

class CheckInBoxGCtrl final : public GCtrl<UI::CS604_checkIn::com_box> {
public:
    using GCtrl::GCtrl;

    void SetDaysInfo(int days, int reward);
};

class CheckInUI : public TypedUI<UI::CS604_checkIn::com_checkIn, CheckInUICtrl> {
public:
    explicit CheckInUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "CheckInUI") {}

    void ShowUI();

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& /*args*/) override { ShowUI(); }
    void CloseEvent();

    std::vector<Owned<CheckInBoxGCtrl>> boxDayList;
};

class CheckInUIRealize final : public CheckInUI {
public:
    using CheckInUI::CheckInUI;

private:
    void OnBind() override;
};

class CheckInUICtrl final : public ScreenCtrl<CheckInUIRealize> {
public:
    CheckInUICtrl();

    void CheckInEvent();

private:
    void AddListener() override;
    void AddServerListener() override;

    void PlayVideoAdsCallback(bool success);
    void RequsetCheckIn();
    void OnS2C_CheckIn(const S2C_daily_check_in& message);
    void SendCheckInBroadcast();
};

}  // namespace tarvok
