// A last-in-first-out pool. It owns all that it has made, whether idle or in use.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/prelude.h"

namespace tarvok {

template <class T>
class ObjectPoolBase : public Object {
public:
    using Stack = std::vector<T*>;

    T& GetObject() {
        if (PoolStack.empty()) Grow();
        T& object = *PoolStack.back();
        PoolStack.pop_back();
        GetPoolObjectCallBack(object);
        return object;
    }

    // One that is idle already is ignored.
    void RecycleObject(T* object) {
        if (!object) return platform::Log::Info("[ObjectPoolBase] RecycleObject() obj == null");
        if (IsIdle(object)) return;
        PoolStack.push_back(object);
        OnPoolObjectRecycleCallBack(*object);
    }

    // Frees the idle objects.
    virtual void Clear() {
        PoolClearCallBack(PoolStack);
        std::erase_if(members_, [this](const Owned<T>& member) { return IsIdle(member.get()); });
        PoolStack.clear();
    }

    // Of the idle objects.
    int ElementCount() const { return static_cast<int>(PoolStack.size()); }

    Callback<T&> GetPoolObjectCallBack;
    Callback<T&> RecyclePoolObjectCallBack;
    Callback<const Stack&> PoolClearCallBack;

protected:
    virtual Owned<T> CreateNewObject() = 0;
    virtual void OnPoolObjectRecycleCallBack(T& object) { RecyclePoolObjectCallBack(object); }

private:
    void Grow() {
        PoolStack.push_back(members_.emplace_back(CreateNewObject()).get());
        PoolStack.reserve(members_.capacity());  // So that taking one back never allocates.
    }

    bool IsIdle(const T* object) const { return std::ranges::find(PoolStack, object) != PoolStack.end(); }

    std::vector<Owned<T>> members_;
    Stack PoolStack;
};

template <class T>
class SceneObjectBasePool final : public ObjectPoolBase<T> {
    Owned<T> CreateNewObject() override { return Create<T>(); }
};

}  // namespace tarvok
