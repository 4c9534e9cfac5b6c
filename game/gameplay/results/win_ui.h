// The screen after a won level. It pays the level's diamonds, multiplied for a video, and leads on or home.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/gameplay/results/bonus_video.h"
#include "game/ui_bindings/G005_win/bindings.h"

namespace tarvok {

class WinUICtrl;

class WinUI final : public TypedUI<UI::G005_win::com_win, WinUICtrl> {
public:
    explicit WinUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "WinUI") {}

    // Counts the multiplied reward up.
    void AddShowRewardTextTween(Action onShown);
    void AddRain();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void Update() override;
    void OnClose() override { twn.Kill(); }

    void ShowRewardPage();
    void PlayKnifeLight();

    Handle<SceneObject> knifeLight;
    platform::Tween twn;
};

class WinUICtrl final : public ScreenCtrl<WinUI> {
public:
    WinUICtrl();

    void OpenUI(const Payload& args) override;

    void HomeEvent();
    void NoThanksEvent();
    void AdWinEvent();
    void AdWatchEvent();
    void KnifeEvent();

    int times = 0;
    int levelRewards = 0;
    BonusVideo bonus;

private:
    void OnOpening(const Payload& args) override;
    void OnClosed() override { uiClose = false; }

    bool IsLeaving() const { return uiClose || bonus.isWatch; }
    // Pays the plain reward, if the day still has one, and then leaves that way.
    void Decline(const char* event, Action leave);
    void GrantLevelReward();
    void EndStep();
    void PlayNextLevel();
    void AdWinCallback(bool isSuccess);
    void AdWatchCallback(bool isSuccess);

    bool uiClose = false;  // An exit has begun.
};

}  // namespace tarvok
