// The prompt for a new version of the application. Updating hands over to the SDK and quits.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/protocol/records/login_answer.h"
#include "game/ui_bindings/CS603_gameWindows/bindings.h"

namespace tarvok {

namespace AppHelper {
// `cancelFunc` runs when the player declines.
void ShowNeedUpdateUI(Nullable<Update> update, Action cancelFunc);
void ShowMustUpdateUI(const Nullable<Update>& update);
}  // namespace AppHelper

struct UpdateUIData {
    Nullable<Update> update;
    Action cancelFunc;
};

class UpdataUICtrl;

// Opened with the number of its page.
class UpdataUI final : public TypedUI<UI::CS603_gameWindows::com_gameUpdate, UpdataUICtrl> {
public:
    explicit UpdataUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "UpdataUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const Payload& args) override;
};

class UpdataUICtrl final : public ScreenCtrl<UpdataUI> {
public:
    UpdataUICtrl();

    void OnGameUpdata();

private:
    void AddListener() override;
    void OnClosed() override;

    void OnShowNeed(const Payload& args);
    void OnShowMust(const Payload& args);
    void Show(UpdateUIData data, int page);

    UpdateUIData uIData;
};

}  // namespace tarvok
