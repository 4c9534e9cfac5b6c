// Lends its component to code that has none: `StepRoutineMgr::Instance().StartRoutine(...)` and `StopRoutine`.
// Its routines stop at quit and restart.
#pragma once

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class StepRoutineMgr final : public BaseComponentMgr<StepRoutineMgr> {
public:
    void StopAllRoutine() { StopAllRoutines(); }
    // Calls `func` after exactly that many frames; within the call for 0 or less.
    void WaitForFrames(int frames, Action func);
};

}  // namespace banyox
