// The bases of singletons that are components, for those that need the frame hooks or routines. Main thread only.
#pragma once

#include <string_view>

#include "platform/base/prelude.h"
#include "platform/scene/scene_object.h"

namespace banyox {

// What `SingletonComponent` does regardless of its type.
class SingletonComponentBase : public Component {
public:
    // Places an object under the engine-singleton root: in the named group, or directly when the name is empty.
    // Without that root the object stays where it is.
    static void SetSelfParentRoot(SceneObject& object, std::string_view parentRootName);

    // The group to be placed in; read once, at creation.
    virtual std::string_view ParentRootName() const { return parentRootName_; }
    void SetParentRootName(std::string name) { parentRootName_ = std::move(name); }

    virtual void Dispose() {}

protected:
    // Runs once the singleton is registered and placed.
    virtual void New() {}

    [[noreturn]] static void ThrowGoneAtQuit(const std::type_info& type);

private:
    std::string parentRootName_;
};

// The first access creates a scene object named after `T`. An override of `OnDestroy` or `OnApplicationQuit` calls
// this class's first.
template <class T>
class SingletonComponent : public SingletonComponentBase {
public:
    // Throws when the quit has already taken the instance; code that runs in a destruction hook asks `Existing`.
    static T& Instance() {
        if (T* instance = TryInstance()) return *instance;
        ThrowGoneAtQuit(typeid(T));
    }
    // As `Instance`, but null where that throws.
    static T* TryInstance() {
        if (!instance_ && !isAppQuit_) CreateInstance();
        return Existing();
    }
    // Null unless it exists now.
    static T* Existing() { return static_cast<T*>(instance_.Get()); }
    static bool IsAppQuit() { return isAppQuit_; }

protected:
    void OnApplicationQuit() override {
        isAppQuit_ = true;
        Owner().Destroy();
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static void CreateInstance() {
        SceneObject& object = SceneObject::Create(platform::TypeName<T>());
        instance_ = object.AddComponent<T>();
        SetSelfParentRoot(object, instance_->ParentRootName());
        instance_->New();
    }

    static inline constinit Handle<SingletonComponent> instance_;
    static inline bool isAppQuit_ = false;
};

// Registers itself when it is added to an object, and never creates anything.
template <class T>
class SingletonComponentSimple : public Component {
public:
    // Throws when there is none.
    static T& Instance() { return *instance_; }
    static T* Existing() { return instance_.Get(); }

protected:
    void OnCreate() override { instance_ = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }

private:
    static inline constinit Handle<T> instance_;
};

}  // namespace banyox
