// Calls that are due at a game time. Unlike a tween's delayed call they are known by their action, and
// `Tweens::KillAll` leaves them alone.
#pragma once

#include <vector>

#include "platform/base/callback.h"

namespace platform {

// Reach it as `Service<DelayedCallScheduler>()`; it lives until shut-down, whatever happens to the scene.
class DelayedCallScheduler final : public Object {
public:
    DelayedCallScheduler();
    static void Init();

    // Calls that fall due in the same frame run in the order of their times.
    void Schedule(float seconds, Action action);
    void Cancel(const Action& action);

private:
    struct Call {
        double dueTime;
        Action action;
    };

    void RunDueCalls();

    std::vector<Call> waiting_;
    std::vector<Call> due_;
};

}  // namespace platform
