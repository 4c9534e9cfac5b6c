// The yes-or-no question of `App::ShowAffirmUI`, which the hot update asks.
#pragma once

#include "framework/core/ui/screen_ctrl.h"

namespace tarvok {

// Opened with an `AffirmRequest`.
class AffirmUI final : public BaseUI {
public:
    explicit AffirmUI(BaseUICtrl& ctrl) : BaseUI(ctrl, "AffirmUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;

    void Offer(std::string_view buttonName, std::string_view caption, Action action);
};

class AffirmUICtrl final : public ScreenCtrl<AffirmUI> {
public:
    AffirmUICtrl();

private:
    void AddListener() override;
};

}  // namespace tarvok
