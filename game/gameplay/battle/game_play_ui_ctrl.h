// Opens the battle screen, and decides what a knife that sticks drops: a key, and diamonds or cash in their levels.
#pragma once

#include "framework/core/module/base_model.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/gameplay/battle/game_play_ui.h"

namespace tarvok {

class GamePlayModel final : public BaseModel {};

class GamePlayUICtrl final : public ScreenCtrl<GamePlayUI> {
public:
    GamePlayUICtrl();

    // Of the skip button's cool-down; 0 or less when there is none.
    static int SkipSecondsLeft();

    void OpenUI(const Payload& args) override;
    void OnShootClick();
    void OnSkipLevelClick();

private:
    void AddListener() override;

    void OnFlyPayPal(const Payload& amount);
    void OnWatchAdsCallBack(bool isSuccess);
    void OnLevelEnd();

    void OnKnifeOnSpinBoard();
    void RandomCreateKey();
    void CreateKey();
    void CreateDiamond();
    void CreateCash();
    void ShowDrop(const Payload& info);

    bool isSkipWanted_ = false;  // From the tap until the video or the level ends.
};

}  // namespace tarvok
