/*
 * Fills a window with a question and two answers from the request, and turns a click on either
 * into its action.
 */
#include "game/app/windows/affirm_ui.h"

#include "framework/core/app/app.h"
#include "framework/core/messages/app_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "platform/ui/panel.h"

namespace tarvok {

void AffirmUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows",
            .assetName = "com_affirm",
            .layerType = UILayerType::System,
            .isNeedUIMask = true};
}

void AffirmUI::OnOpen(const Payload& args) {
    const auto& request = args.As<AffirmRequest>();
    baseUI->GetChild("content").SetText(request.contentInfo);
    Offer("affirm", request.affirmInfo, request.affirmFunc);
    Offer("cancel", request.cancelInfo, request.cancelFunc);
}

void AffirmUI::Offer(std::string_view buttonName, std::string_view caption, Action action) {
    platform::ui::Widget& button = baseUI->GetChild(buttonName);
    button.SetText(caption);
    // The lambda copies the action because the click comes after this method has returned and its
    // parameter is gone. Closing comes first, so an action that opens this window again does not
    // have it closed by the same click.
    button.onClick.Add(Bind(this, [this, action] {
        CtrlCloseUI();
        action();
    }));
}

// It has no screen messages of its own.
AffirmUICtrl::AffirmUICtrl() : ScreenCtrl(UICtrlMsg::NULL_, UICtrlMsg::NULL_) {}

void AffirmUICtrl::AddListener() { OpenOn(AppDispatcher::Instance(), AppMsg::UI_ShowAffirmUI); }

}  // namespace tarvok
