// The card task's strip: four bars and four cards over the lobby and the battle. A lit card opens the claim popup.
// It opens at every game start while there is a round to play; otherwise a banner ad takes its place.
#pragma once

#include <array>

#include "framework/core/timer/timer.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/cash/gp_card/gp_card_task_model.h"
#include "game/ui_bindings/G015_gpCardTask/bindings.h"

namespace tarvok {

class GPCardTaskUICtrl;

class GPCardTaskUI final : public TypedUI<UI::G015_gpCardTask::com_gpCardTask, GPCardTaskUICtrl> {
public:
    explicit GPCardTaskUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "GPCardTaskUI") {}

    void RefreshDisplay();

private:
    template <class T>
    using EachStep = std::array<Handle<T>, GPCardTaskModel::kStepCount>;
    using Card = UI::G015_gpCardTask::com_gpCardSmall;

    void SetUIInfo(UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpen(const Payload& /*args*/) override { RefreshDisplay(); }
    void OnClose() override;

    void RefreshLevelText();
    void HideAllLevelText();
    void RefreshProgressBar();
    void LightUp(Card& card);
    void RefreshGPCardItem();
    // Fixed by the player's registration time and the offset.
    static float RandomRange(float min, float max, int randomSeedOffset);
    void OnGPCardItemClick(int step);

    int CoolDownSecondsLeft() const;
    void RefreshCD();
    void StartTickTimer();
    void CancelTickTimer();
    void RefreshCountDown();

    Handle<GPCardTaskModel> model;
    EachStep<platform::ui::TextField> levelTexts;
    EachStep<Card> gpCardItems;
    EachStep<platform::ui::ProgressBar> progressbars;
    Timer::Entry tickTimer;
    platform::Tween shineTweener;
};

class GPCardTaskUICtrl final : public ScreenCtrl<GPCardTaskUI> {
public:
    GPCardTaskUICtrl();

    void OnGPCardItemClick(float addGPCard);

private:
    void OnInit() override;
    void AddListener() override;

    void OnGameStart();
    void OnLevelChange();
    void OnAdClick();
    void OnSuccessAddGPCard();
    void StartNextRound();
    void ShowBanner();

    Handle<GPCardTaskModel> model;
};

}  // namespace tarvok
