// Lets code that is not a component run in one of the engine's three update phases.
#pragma once

#include <array>
#include <vector>

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

enum class TickUpdateType { Frame = 1, LateFrame = 2, FixedStep = 3 };

// A callback added twice runs twice. The lists are walked in place: one added during a pass runs in that pass, and
// removing one that has already run makes the pass skip the next.
class TickUpdateMgr final : public BaseComponentMgr<TickUpdateMgr> {
public:
    static constexpr int kPriorityCount = 5;

    // The general list runs each frame, before the priority lists. An exception in it ends that frame's pass.
    void AddUpdate(Action action);
    void RemoveUpdate(const Action& action);

    // A lower priority runs first; one beyond the last counts as the last. An exception is logged and the pass goes on.
    void Add(Action action, TickUpdateType type, int priority);
    void Remove(const Action& action, TickUpdateType type, int priority);

private:
    using List = std::vector<Action>;
    using PriorityLists = std::array<List, kPriorityCount>;

    void OnUpdate() override;
    void OnLateUpdate() override { InvokeMethod(TickUpdateType::LateFrame); }
    void OnFixedUpdate() override { InvokeMethod(TickUpdateType::FixedStep); }

    void InvokeMethod(TickUpdateType type);
    PriorityLists& ListsOf(TickUpdateType type) { return phases_.at(static_cast<size_t>(type) - 1); }
    List& ListAt(TickUpdateType type, int priority);

    List generalList_;
    std::array<PriorityLists, 3> phases_;
};

}  // namespace banyox
