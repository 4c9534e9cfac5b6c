// The popup that congratulates the player on a reward. Its button runs the caller's callback, which closes it.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/lobby/reward/reward_requests.h"
#include "game/ui_bindings/CS605_congratulation/bindings.h"

namespace tarvok {

// Holds the popup's behaviour but leaves the widget handles empty; a subclass fills them in
// OnBind. The handles are checked before use, so a layout may leave some out.
class CommonCongratulationUI : public TypedUI<UI::CS605_congratulation::com_congratulation> {
public:
    explicit CommonCongratulationUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "CommonCongratulationUI") {}

protected:
    Handle<platform::ui::Loader> gld_reward;
    Handle<platform::ui::TextField> text_content;
    Handle<platform::ui::Button> btn_get;
    // When present, it holds the button back until its end hook fires.
    Handle<platform::ui::Transition> tra_open;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;

    void InitOpenTransition();
    void SetRewardUrl();
    void SetRewardContentText();
    void GetEvent();

    std::shared_ptr<CommonCongratulateData> data;  // Until its callback has run.
};

// Supplies the four handles from the com_congratulation layout.
class CommonCongratulationUIRealize final : public CommonCongratulationUI {
public:
    using CommonCongratulationUI::CommonCongratulationUI;

private:
    void OnBind() override;
};

class CommonCongratulationUICtrl final : public ScreenCtrl<CommonCongratulationUIRealize> {
public:
    CommonCongratulationUICtrl();

private:
    // Refuses a payload of another type, since OnOpen goes on to read the request's fields without
    // checking for null.
    bool CanOpen(const Payload& args) override { return args.TryAs<CommonCongratulateData>() != nullptr; }
};

}  // namespace tarvok
