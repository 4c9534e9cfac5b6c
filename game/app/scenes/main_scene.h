// The scene in which everything happens. Entering it runs the start-up pipeline behind the loading screen, each step
// begun by the message that ends the one before, and then announces the start of the game.
#pragma once

#include "game/app/scenes/loading_scenes.h"

namespace tarvok {

class MainScene final : public WithSceneLoader<GameScene, SceneConst::Main> {
private:
    void OnEnter() override;
    void OnSwitchSceneComplete(const Payload& param) override;

    void StartUpAppProcess();
    void InitAssets();
    void OnAssetsInitComplete();
    void OnPermanentAssetsInitComplete();
    void OnLoginSucceed();
    void OnPreferencesInited();
    void OnConfigInitComplete();
    void OnPreLoadComplete();
    void OnLoadingComplete();
    void StartGame();
    void ShowScene();
};

}  // namespace tarvok
