// A pool of reusable plain objects. It owns every element it has made, handed out or not. Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/core/log/log_util.h"

namespace banyox {

template <class T>
class ObjectPool {
public:
    using ElementAction = Callback<T&>;

    ObjectPool() = default;
    ObjectPool(ElementAction actionOnGet, ElementAction actionOnRelease)
        : actionOnGet_(std::move(actionOnGet)), actionOnRelease_(std::move(actionOnRelease)) {}

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(stack_.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    // The element released last, or a new one.
    T& Get() {
        T& element = stack_.empty() ? Make() : Pop();
        actionOnGet_(element);
        return element;
    }

    // Releasing the same element twice in a row is logged and ignored.
    void Release(T& element) {
        if (!stack_.empty() && stack_.back() == &element) {
            LogUtil::LogError("[ObjectPool]error. Trying to destroy object that is already released to pool.");
            return;
        }
        actionOnRelease_(element);
        stack_.push_back(&element);
    }

    // Frees the elements that are waiting for reuse.
    void Clear() {
        std::erase_if(elements_, [this](const auto& each) { return std::ranges::count(stack_, each.get()) > 0; });
        stack_.clear();
    }

    void Dispose() {
        Clear();
        actionOnGet_ = nullptr;
        actionOnRelease_ = nullptr;
    }

private:
    T& Make() {
        ++countAll_;
        return *elements_.emplace_back(std::make_unique<T>());
    }
    T& Pop() {
        T& element = *stack_.back();
        stack_.pop_back();
        return element;
    }

    std::vector<std::unique_ptr<T>> elements_;
    std::vector<T*> stack_;
    ElementAction actionOnGet_;
    ElementAction actionOnRelease_;
    int countAll_ = 0;
};

}  // namespace banyox
