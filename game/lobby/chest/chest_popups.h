// The two popups around the key-chest screen: the one that announces a full set of keys, and the offer of more keys.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/G007_chest/bindings.h"
#include "game/ui_bindings/G014_chesttips/bindings.h"

namespace tarvok {

class ChestTipsUICtrl;

// However it is closed, the key-chest screen follows.
class ChestUI final : public TypedUI<UI::G007_chest::com_chest> {
public:
    explicit ChestUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "ChestUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnCloseUIAnimEnd() override;
};

class ChestUICtrl final : public ScreenCtrl<ChestUI> {
public:
    ChestUICtrl();
};

class ChestTipsUI final : public TypedUI<UI::G014_chesttips::com_chesttips, ChestTipsUICtrl> {
public:
    explicit ChestTipsUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "ChestTipsUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnClose() override;

    void ShowNoThanks() { ui->com_content->btn_noThanks->SetVisible(true); }
    void GetKeysEvent();
    void NoThanksEvent();
    void CloseEvent();
};

// Every request opens one more popup.
class ChestTipsUICtrl final : public MultiScreenCtrl<ChestTipsUI> {
public:
    ChestTipsUICtrl();

    // Without a popup as the argument, closes the newest.
    void CloseUI(const Payload& args) override;
    // Sends the answer and closes the popup. One that is already closing has no answer left to give.
    void Answer(ChestTipsUI& popup, MsgId answer);
};

}  // namespace tarvok
