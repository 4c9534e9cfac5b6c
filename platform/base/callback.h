// Callbacks that have an identity and know their owner.
//
//   Bind(this, &Foo::OnBar)       equals any other made from the same object and function
//   Bind(this, [this] { ... })    equals only its own copies
//   Bind(&FreeFunction)           has no owner; equals any other made from the same function
//   BindUnowned([&] { ... })      has no owner; for static helpers and tests
//
// The function may take the callback's arguments or none at all. A callback copies without allocating, and does
// nothing when it is empty or once its owner has been freed.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/base/object.h"

namespace platform {

namespace detail {

struct CallTarget {
    Lifetime owner;
    void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> function{};
    std::shared_ptr<void> closure;

    template <class F>
    void Store(F pointer) {
        static_assert(sizeof(F) <= sizeof(function));
        std::memcpy(function.data(), &pointer, sizeof(F));
    }
    template <class F>
    F Load() const {
        F pointer;
        std::memcpy(&pointer, function.data(), sizeof(F));
        return pointer;
    }
    bool operator==(const CallTarget& other) const {
        return owner == other.owner && function == other.function && closure == other.closure;
    }
};

// What `Bind` returns: a target that still knows its function's type, until it becomes a `Callback`.
template <class Class, class Method>
struct BoundMethod : CallTarget {
    template <class... Args>
    static auto Call(const CallTarget& target, Args&&... args)
        -> decltype(void((std::declval<Class*>()->*std::declval<Method>())(std::forward<Args>(args)...))) {
        (static_cast<Class*>(target.object)->*target.Load<Method>())(std::forward<Args>(args)...);
    }
};

template <class Function>
struct BoundFunction : CallTarget {
    template <class... Args>
    static auto Call(const CallTarget& target, Args&&... args)
        -> decltype(void(std::declval<Function>()(std::forward<Args>(args)...))) {
        target.Load<Function>()(std::forward<Args>(args)...);
    }
};

template <class Lambda>
struct BoundLambda : CallTarget {
    template <class... Args>
    static auto Call(const CallTarget& target, Args&&... args)
        -> decltype(void(std::declval<Lambda&>()(std::forward<Args>(args)...))) {
        // The lambda may overwrite the callback that holds it.
        const std::shared_ptr<void> keepAlive = target.closure;
        (*static_cast<Lambda*>(keepAlive.get()))(std::forward<Args>(args)...);
    }
};

template <class Bound, class... Args>
concept CallableWith = requires(const CallTarget& target) {
    Bound::Call(target, std::declval<Args>()...);
};

}  // namespace detail

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<detail::CallTarget> Bound>
    requires(detail::CallableWith<Bound, Args...> || detail::CallableWith<Bound>) Callback(Bound bound)
        : target_(std::move(bound)), call_(&CallAs<Bound>) {}

    void operator()(Args... args) const {
        if (IsAlive()) call_(target_, std::forward<Args>(args)...);
    }

    // Whether a call would reach anything.
    bool IsAlive() const { return call_ && (!target_.owner.IsSet() || target_.owner.IsAlive()); }
    bool IsOwnedBy(const Object& owner) const { return target_.owner == Lifetime(owner); }
    // Whether one was given, even if its owner has gone since.
    explicit operator bool() const { return call_ != nullptr; }
    bool operator==(const Callback& other) const { return target_ == other.target_; }

private:
    template <class Bound>
    static void CallAs(const detail::CallTarget& target, [[maybe_unused]] Args... args) {
        if constexpr (detail::CallableWith<Bound, Args...>) {
            Bound::Call(target, std::forward<Args>(args)...);
        } else {
            Bound::Call(target);
        }
    }

    detail::CallTarget target_;
    void (*call_)(const detail::CallTarget&, Args...) = nullptr;
};

using Action = Callback<>;

template <std::derived_from<Object> Owner, class Signature, class Class>
auto Bind(Owner* owner, Signature Class::*method) {
    detail::BoundMethod<Class, Signature Class::*> bound;
    bound.owner = Lifetime(*owner);
    bound.object = static_cast<Class*>(const_cast<std::remove_const_t<Owner>*>(owner));
    bound.Store(method);
    return bound;
}

template <class Result, class... Params>
auto Bind(Result (*function)(Params...)) {
    detail::BoundFunction<Result (*)(Params...)> bound;
    bound.Store(function);
    return bound;
}

template <class Lambda>
auto BindUnowned(Lambda lambda) {
    detail::BoundLambda<Lambda> bound;
    bound.closure = std::make_shared<Lambda>(std::move(lambda));
    return bound;
}

template <class Lambda>
requires std::is_class_v<Lambda>
auto Bind(const Object* owner, Lambda lambda) {
    auto bound = BindUnowned(std::move(lambda));
    bound.owner = Lifetime(*owner);
    return bound;
}

}  // namespace platform
