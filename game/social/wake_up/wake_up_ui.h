// The wake-up window: the invited friends with their commissions, and the video that wakes them and collects.
#pragma once

#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/ui_bindings/C502_wakeUp/bindings.h"

namespace tarvok {

// Declares the wake-up window, its friend rows and its rules popup, with a controller for each
// window. The window draws and the controller handles clicks, server answers and messages. The
// controller is declared ahead because WakeUpUI names it as a template argument, while its own
// base needs the finished WakeUpUIRealize, which derives from WakeUpUI.
class WakeUpUICtrl;
// A declaration is enough here, as the message is only taken by reference.
struct S2C_invite_wakeup_collect;

// Shows a `WakeUpCommission`.
class WakeUpItemGCtrl final : public GCtrl<UI::C502_wakeUp::com_wakeUpItem> {
public:
    using GCtrl::GCtrl;

private:
    void OnFreshView() override;
};

class WakeUpUI : public TypedUI<UI::C502_wakeUp::com_wakeUp, WakeUpUICtrl> {
public:
    explicit WakeUpUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "WakeUpUI") {}

    void SetWakeUpInfo();
    void SetWakeUpFriendsListInfo();

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;

    // Attached to its list in WakeUpUIRealize::OnBind, which has to happen before rows are shown.
    ListRows<WakeUpItemGCtrl> mWakeUpItems;
};

class WakeUpUIRealize final : public WakeUpUI {
public:
    using WakeUpUI::WakeUpUI;

private:
    void OnBind() override;
};

class WakeUpUICtrl final : public ScreenCtrl<WakeUpUIRealize> {
public:
    WakeUpUICtrl();

    // The click handlers are public because WakeUpUIRealize binds the buttons to them.
    void OnFreeVideo();
    void OnNeedHelp();
    void OnInvited();

private:
    void AddListener() override;
    void AddServerListener() override;
    void OnOpened(const Payload& args) override;

    // Receives the video's outcome; only true leads to requests.
    void PlayVedio(bool isWatched);
    void OnS2C_invite_wakeUp_collect(const S2C_invite_wakeup_collect& message);
    void OnRewardLanded();
};

class WakeUpRuleUI final : public TypedUI<UI::C502_wakeUp::com_rulePop> {
public:
    explicit WakeUpRuleUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "WakeUpRuleUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override { ui->btn_close->onClick.Add(Bind(this, &WakeUpRuleUI::CtrlCloseUI)); }
};

class WakeUpRuleUICtrl final : public ScreenCtrl<WakeUpRuleUI> {
public:
    WakeUpRuleUICtrl();
};

}  // namespace tarvok
