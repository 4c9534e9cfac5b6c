// The way into the game.
#pragma once

namespace tarvok {

class MainLauncher {
public:
    // The engine's first call. It returns with every manager started and the start-up scene entered.
    static void Main();

private:
    static void ScreenOrientationSetting();
    static void ReadySharedPictures();
    static void InvokeAppMain();
};

}  // namespace tarvok
