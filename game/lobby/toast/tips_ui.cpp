/*
 * Shows the text it was opened with and ties the window's life to the rise animation, whose end
 * closes it. The widget slots are declared in `TipsUI` and filled by `TipsUIRealize`, so binding
 * has to come before opening.
 */
#include "game/lobby/toast/tips_ui.h"

#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvok {

void TipsUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C505_tips", .assetName = "com_tips", .layerType = UILayerType::Tips};
}

// A payload that is not text shows as an empty toast.
void TipsUI::OnOpen(const Payload& args) { SetTipsContent(args.IsText() ? args.AsText() : ""); }

std::string_view TipsUI::Content() const { return text_content ? std::string_view(text_content->Text()) : ""; }

void TipsUI::SetTipsContent(std::string_view content) {
    if (!text_content) return;
    text_content->SetText(content);
    if (tra_rise) tra_rise->Play(Bind(this, &TipsUI::CtrlCloseUI));
}

void TipsUIRealize::OnBind() {
    text_content = ui->com_tipContent->text_content;
    tra_rise = ui->com_tipContent->tra_rise;
}

TipsUICtrl::TipsUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenTipsUI, UICtrlMsg::C_CloseTipsUI, CommonUIConfig::TipsUI) {}

}  // namespace tarvok
