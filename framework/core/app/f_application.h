// The base of the application object: the one component that answers focus, pause, the home and back keys and the
// quit, and that can restart the whole framework in place. It must be created before any component singleton, so that
// it hears the quit first and disposes the modules while the managers still stand.
#pragma once

#include <cstdint>

#include "platform/base/prelude.h"
#include "platform/scene/component.h"

namespace banyox {

class FApplication : public Component {
public:
    // Never cleared.
    static bool IsAppQuit() { return isAppQuit_; }
    // Set from the first restart on.
    bool IsRestart() const { return restartCount_ > 0; }
    int RestartCount() const { return restartCount_; }
    bool IsAppFocus() const { return isAppFocus_; }
    bool IsAppPause() const { return isAppPause_; }
    // The server's time when the focus was last lost.
    int64_t LastFocusFlaseTime() const { return lastFocusFlaseTime_; }

    // An override calls this class's first. `Init` runs once; `Enable` after it and again at the end of each restart.
    virtual void Init();
    virtual void Enable();
    // Clears the scene now, disposes everything at the end of this frame and enables again at the end of the next.
    virtual void Restart();
    virtual void Quit();
    virtual void OnClickKeyCodeHome();
    virtual void OnClickKeyCodeEscape();

    // Makes the "[EngineSingleton]" root.
    void CreateEnvironment();
    // Disposes the models, the controllers, then the managers.
    void CloseApp();
    // Destroys every active object outside the five roots that a restart spares.
    static void ClearAllObjects();
    static bool IsCanDestroyObj(SceneObject& object);

protected:
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    Routine RunRestart();

    static inline bool isAppQuit_ = false;
    platform::RoutineHandle restart_;
    int restartCount_ = 0;
    bool isAppFocus_ = false;
    bool isAppPause_ = false;
    int64_t lastFocusFlaseTime_ = 0;
};

}  // namespace banyox
