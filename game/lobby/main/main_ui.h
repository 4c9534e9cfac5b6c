// The lobby, shown between levels: the level, the best score, the chosen knife and the way to every feature.
// A touch anywhere else starts the level.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/G001_main/bindings.h"

namespace banyox {
class TimerInfo;
}

namespace tarvok {

class MainUI final : public TypedUI<UI::G001_main::com_main> {
public:
    explicit MainUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "MainUI") {}

    void UpdateLevelInfo();
    void UpdateScoreInfo();
    void UpdataKnifeInfo();
    void RefreshXMasEntry();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& /*args*/) override { InitUICom(); }
    void OnOpen(const Payload& args) override;
    void OnClose() override;

    void InitUICom();
    void InitJumpLevel();
    void UpdateHeadInfo();
    void RefreshDisplayForDrellun();
    void KeepBackground();

    void OnRedPointEvent();
    void UpdataWakeUpRedPoint();
    void UpdataRedeemRedPoint();
    void UpdataComSettingRedPoint();

    void OnKnifeEvent();
    void OnXmasEvent();
    void OnGamePlayEvent();
    void OnJumpLevelClick();

    std::shared_ptr<TimerInfo> timerInfo;
    bool comSettingRedPoint = false;  // Once lit, it stays so until the lobby closes.
};

class MainUICtrl final : public ScreenCtrl<MainUI> {
public:
    MainUICtrl();

private:
    void AddListener() override;
    void OnOpening(const Payload& args) override;

    void GameStartEvent();
    void RefreshLevelInfo();
    void RefreshMaxScoreInfo();
    void OnSelectKnifeIDEvent();
};

}  // namespace tarvok
