// Calls a callback once after a delay in game seconds. The callback is its own key.
#pragma once

#include <vector>

#include "platform/base/prelude.h"
#include "platform/scene/component.h"

namespace banyox {

// Which callbacks fire in a frame is settled before the first of them runs: one removed by an earlier one still fires.
class SimpleTimer final : public Component {
public:
    // An interval of 0 or less calls it at once. A callback that is already pending gets the new due time instead.
    void AddTimer(float interval, Action func);
    void RemoveTimer(const Action& func);
    // From inside a callback, this also stops the rest of the frame's firings.
    void ClearAll();

private:
    struct Pending {
        Action func;
        float time;
    };

    void OnUpdate() override;
    void OnDestroy() override { ClearAll(); }

    std::vector<Pending> pending_;
    std::vector<Action> triggers_;
};

}  // namespace banyox
