// A list whose additions and removals can wait until a loop over it has ended.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace banyox {

struct IDelayItem {
    bool IsDestroyed = false;
};

// T points at an IDelayItem.
template <class T>
class DelayList : public std::vector<T> {
public:
    void DelayAdd(T item) { delayAddList_.push_back(std::move(item)); }
    // Only marks the item.
    void DelayRemove(const T& item) { item->IsDestroyed = isRemoveDirty_ = true; }
    // Does not wait: removes the first occurrence of the item at that index. Throws when there is none.
    void DelayRemoveAt(size_t index) { this->erase(std::ranges::find(*this, this->at(index))); }

    // Removals first, so an item that was both added and removed stays, marked, until a later removal is applied.
    void ApplyDelayCommand() {
        if (std::exchange(isRemoveDirty_, false)) std::erase_if(*this, [](const T& item) { return item->IsDestroyed; });
        for (T& item : delayAddList_) this->push_back(std::move(item));
        delayAddList_.clear();
    }

private:
    std::vector<T> delayAddList_;
    bool isRemoveDirty_ = false;
};

}  // namespace banyox
