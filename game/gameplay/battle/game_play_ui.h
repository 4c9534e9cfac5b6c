// The battle screen: the shoot area, the score, the knives left, the stage marks, the key bar and the skip button.
#pragma once

#include <array>

#include "framework/core/timer/timer.h"
#include "framework/core/ui/base_ui.h"
#include "framework/core/ui/g_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/ui_bindings/G000_battle/bindings.h"

namespace tarvok {

// A cell that is lit or not; its data is a bool.
template <class Cell, Handle<platform::ui::Controller> Cell::*Lamp>
class LampGCtrl final : public GCtrl<Cell> {
public:
    using GCtrl<Cell>::GCtrl;

private:
    void OnFreshView() override { ((*this->ui).*Lamp)->SetSelectedIndex(this->mData.AsBool() ? 1 : 0); }
};

using GamePlayKnifeItemGCtrl = LampGCtrl<UI::G000_battle::com_knife, &UI::G000_battle::com_knife::cont_showKnife>;
using GamePlayStageItemGCtrl = LampGCtrl<UI::G000_battle::com_stage, &UI::G000_battle::com_stage::cont_showStage>;
using GamePlayKeyItemGCtrl = LampGCtrl<UI::G000_battle::com_key, &UI::G000_battle::com_key::cont_showKey>;

class GamePlayUICtrl;

class GamePlayUI final : public TypedUI<UI::G000_battle::com_battle, GamePlayUICtrl> {
public:
    explicit GamePlayUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "GamePlayUI") {}

    // All but the key bar, which gains its key when the flight lands.
    void RefreshDisplay();
    void RefreshKeyDisplay();
    void RefreshSkipLevelCD();
    // A finished level can't be skipped; its result screen sits where the button was.
    void HideSkipLevel();

    void PlayFlyKeyEffect();
    void FlyPayPal(float amount);
    void PlayFlyDiamondEffect(int diamonds);
    void PlayFlyCashEffect(float cash);

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const Payload& args) override;
    void OnClose() override { StopCountDown(); }

    // The item pops up where drops appear, flies to `end` and hides. It replaces that item's earlier flight.
    void Fly(platform::ui::Widget& item, Vec2 end, Action onArrival = {});
    void RefreshCountDown();
    void StopCountDown();

    ListRows<GamePlayKnifeItemGCtrl> knifeItems;
    ListRows<GamePlayStageItemGCtrl> stageItems;
    ListRows<GamePlayKeyItemGCtrl> keyItems;
    Timer::Entry tickTimer;
    std::array<Handle<platform::ui::Image>, 5> paypalGraphs;
    std::vector<platform::Tween> paypalFlyTweens;
};

}  // namespace tarvok
