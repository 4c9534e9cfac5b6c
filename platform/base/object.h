// Object lifetime. An `Owned<T>` owns an object and frees it at the end of the frame in which it lets go; everyone
// else holds a `Handle<T>`, which knows when that has happened.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

namespace platform {

namespace detail {

// Outlives its object and is reused; the generation tells one tenant from the next.
struct LifeSlot {
    uint32_t generation = 0;
    LifeSlot* nextFree = nullptr;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType, bool wasEverSet);
[[noreturn]] void ThrowBadCast(const std::type_info& actual, const std::type_info& wanted);

}  // namespace detail

// The base of everything that a handle can point at or a callback can be bound to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    // Run once by `Create`, when the most derived constructor has finished and virtual calls reach the subclass.
    virtual void AfterConstruct() {}

private:
    friend class Lifetime;
    friend void FinishConstruction(Object& object);

    detail::LifeSlot* slot_;
};

inline void FinishConstruction(Object& object) { object.AfterConstruct(); }

// Tells whether one particular object still exists.
class Lifetime {
public:
    constexpr Lifetime() = default;
    explicit Lifetime(const Object& object) : slot_(object.slot_), generation_(slot_->generation) {}

    bool IsSet() const { return slot_ != nullptr; }
    bool IsAlive() const { return slot_ && slot_->generation == generation_; }
    bool operator==(const Lifetime&) const = default;

private:
    const detail::LifeSlot* slot_ = nullptr;
    uint32_t generation_ = 0;
};

// A reference that does not own. It is false when empty or when the object has been freed, and throws if followed then.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), lifetime_(object ? Lifetime(*object) : Lifetime()) {}
    Handle(T& object) : Handle(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    bool IsAlive() const { return lifetime_.IsAlive(); }
    explicit operator bool() const { return IsAlive(); }

    // Null unless alive.
    T* Get() const { return IsAlive() ? object_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!IsAlive()) detail::ThrowDeadHandle(typeid(T*), lifetime_.IsSet());
        return *object_;
    }

    // Empty unless alive and a `U`.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // A dead handle equals an empty one.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.IsAlive(); }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

// `object` as a `T`, or a `CastError` that names both types.
template <class T, class From>
T& Cast(From& object) {
    if (auto* result = dynamic_cast<T*>(&object)) return *result;
    detail::ThrowBadCast(typeid(object), typeid(T));
}

// Puts an object aside until `FreeRetiredObjects`. During that call it frees at once, so owners outlive their members.
struct Retire {
    void operator()(Object* object) const;
};

template <class T>
using Owned = std::unique_ptr<T, Retire>;

// The engine calls this at the end of every frame.
void FreeRetiredObjects();

// Constructs, then runs the steps that the class wants done "during construction".
template <std::derived_from<Object> T, class... Args>
Owned<T> Create(Args&&... args) {
    Owned<T> object(new T(std::forward<Args>(args)...));
    FinishConstruction(*object);
    return object;
}

}  // namespace platform
