/*
 * Turns a frame count into a routine on the manager's component; a count of 3 suspends three times
 * before `func` runs.
 */
#include "framework/core/flow/step_routine_mgr.h"

#include "framework/core/flow/yield_const.h"

namespace banyox {
namespace {

Routine CallAfterFrames(int frames, Action func) {
    for (int i = 0; i < frames; ++i) co_await YieldConst::WaitForNextFrame;
    func();
}

}  // namespace

void StepRoutineMgr::WaitForFrames(int frames, Action func) { StartRoutine(CallAfterFrames(frames, std::move(func))); }

}  // namespace banyox
