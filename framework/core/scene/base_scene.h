// The base of logical scenes. Switching between them loads no engine scene: one leaves, the next enters behind the
// loading screen, and unreferenced assets are freed before it is told that the switch is complete.
#pragma once

#include "platform/base/prelude.h"

namespace banyox {

class AssetLoader;

class BaseScene : public Object {
public:
    virtual int SceneIdx() const = 0;
    // The id of its preload set.
    virtual int PreLoadId() const = 0;
    virtual AssetLoader& GetLoader() = 0;

    // Shows the loading screen, which the scene hides itself when it is ready.
    void Enter();
    void Leave() { OnLeave(); }
    void SwitchSceneComplete(const Payload& param) { OnSwitchSceneComplete(param); }
    void HideLoadingUI(bool isDelay = false);
    // At quit and restart. The current scene is not told to leave first.
    virtual void Dispose() {}

protected:
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnSwitchSceneComplete(const Payload& param) = 0;
};

}  // namespace banyox
