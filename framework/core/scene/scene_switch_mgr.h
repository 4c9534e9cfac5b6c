// Runs the routines that finish a scene's load over later frames. A new switch does not stop one that is under way.
#pragma once

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class SceneSwitchMgr final : public BaseComponentMgr<SceneSwitchMgr> {
public:
    using LoadCallBack = Callback<const Payload&>;

    // Calls the handler a frame later.
    void SwitchInitialScene(int idx, LoadCallBack loadHandler, Payload param);
    // Calls the handler after a short wait and the unloading of unreferenced assets.
    void SwitchScene(int idx, LoadCallBack loadHandler, Payload param);
};

}  // namespace banyox
