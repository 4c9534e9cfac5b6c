// The watermark: the player's invite code, above everything else for as long as the game runs.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS603_gameWindows/bindings.h"

namespace tarvok {

class WaterMaskUI final : public TypedUI<UI::CS603_gameWindows::com_waterMask> {
public:
    explicit WaterMaskUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "WaterMaskUI") {}

    void SetCode();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& /*args*/) override { SetCode(); }
};

class WaterMaskUICtrl final : public ScreenCtrl<WaterMaskUI> {
public:
    WaterMaskUICtrl();

private:
    void AddListener() override;
};

}  // namespace tarvok
