#include "framework/core/flow/tick_update_mgr.h"

#include <algorithm>

namespace banyox {
namespace {

void RemoveFirst(std::vector<Action>& list, const Action& action) {
    if (const auto found = std::ranges::find(list, action); found != list.end()) list.erase(found);
}

}  // namespace

void TickUpdateMgr::AddUpdate(Action action) { generalList_.push_back(std::move(action)); }
void TickUpdateMgr::RemoveUpdate(const Action& action) { RemoveFirst(generalList_, action); }
void TickUpdateMgr::Add(Action action, TickUpdateType type, int priority) {
    ListAt(type, priority).push_back(std::move(action));
}
void TickUpdateMgr::Remove(const Action& action, TickUpdateType type, int priority) {
    RemoveFirst(ListAt(type, priority), action);
}

TickUpdateMgr::List& TickUpdateMgr::ListAt(TickUpdateType type, int priority) {
    return ListsOf(type)[std::clamp(priority, 0, kPriorityCount - 1)];
}

// Each callback is called through a copy, since it may change its list.
void TickUpdateMgr::OnUpdate() {
    for (size_t i = 0; i < generalList_.size(); ++i) {
        const Action action = generalList_[i];
        action();
    }
    InvokeMethod(TickUpdateType::Frame);
}

void TickUpdateMgr::InvokeMethod(TickUpdateType type) {
    for (const List& list : ListsOf(type)) {
        for (size_t i = 0; i < list.size(); ++i) Guarded("a tick callback", Action(list[i]));
    }
}

}  // namespace banyox
