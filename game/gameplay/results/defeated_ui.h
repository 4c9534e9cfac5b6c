// The screen after a lost level. Every way out leads to the lobby.
#pragma once

#include "framework/core/ui/screen_ctrl.h"
#include "game/gameplay/results/bonus_video.h"
#include "game/services/ads/ad_global.h"
#include "game/ui_bindings/G004_defeated/bindings.h"

namespace tarvok {

class DefeatedUICtrl;

class DefeatedUI final : public TypedUI<UI::G004_defeated::com_defeated, DefeatedUICtrl> {
public:
    explicit DefeatedUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "DefeatedUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    // Ticks because SetUIInfo sets isTickUpdate; keeps the cool-down text current.
    void Update() override;
};

class DefeatedUICtrl final : public ScreenCtrl<DefeatedUI> {
public:
    DefeatedUICtrl();

    void RestartEvent();
    void HomeEvent();
    void AdWatchEvent();

    // Public for the screen to read. Held here, not in the screen, so the cool-down outlasts a
    // closing.
    BonusVideo bonus;

private:
    // Must precede DefeatedUI::OnOpen, which shows the amount drawn here.
    void OnOpening(const Payload& args) override;
    void OnClosed() override;

    // Does nothing once the video has been asked for.
    void Leave(AdInterstitialType interstitial, const char* event);
    void GoToLobby();
    // Leaves for the lobby on either answer, but pays only on true.
    void AdWatchCallback(bool isSuccess);
};

}  // namespace tarvok
