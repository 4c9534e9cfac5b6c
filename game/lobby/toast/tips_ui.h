// The toast: a short text that rises and goes by itself, above every screen but the loading screen and the system's
// windows. One shows at a time; a request meanwhile is dropped.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/C505_tips/bindings.h"

namespace tarvok {

class TipsUI : public TypedUI<UI::C505_tips::com_tips> {
public:
    explicit TipsUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "TipsUI") {}

    void SetTipsContent(std::string_view content);
    std::string_view Content() const;

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;

    Handle<platform::ui::TextField> text_content;
    Handle<platform::ui::Transition> tra_rise;
};

class TipsUIRealize final : public TipsUI {
public:
    using TipsUI::TipsUI;

private:
    void OnBind() override;
};

class TipsUICtrl final : public ScreenCtrl<TipsUIRealize> {
public:
    TipsUICtrl();
};

}  // namespace tarvok
