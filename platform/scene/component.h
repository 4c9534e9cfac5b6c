// Behaviour attached to a scene object. The scene calls its hooks; an exception in one is logged and goes no further.
#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/scene/routine.h"

namespace platform {

class SceneObject;

class Component : public Object {
public:
    // The object this is attached to. Not yet known in a constructor: use `OnCreate`.
    SceneObject& Owner() const { return *owner_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    // Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return isLive_; }

    // Takes this off its object at the end of the frame.
    void Destroy();
    // Whether it, or the object it is on, has been destroyed or will be at the end of this frame.
    bool IsDestroyed() const;

    // Runs the first step before returning. A routine stops when the object is deactivated or the component is
    // destroyed; on an inactive object it does not start, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    // An empty or finished handle is ignored.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    // Inside `AddComponent`, whether or not the object is active; for a clone or a template, once the whole tree
    // stands.
    virtual void OnCreate() {}
    // Whenever `IsActiveAndEnabled` changes.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first of the three hooks below.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // A clone is default-constructed, then given the original (of the same class) here, before its `OnCreate`.
    virtual void CopySettingsFrom(const Component& /*original*/) {}

private:
    friend class Scene;
    friend class SceneObject;
    using Factory = Owned<Component> (*)();

    template <class... Args>
    void CallHook(void (Component::*hook)(Args...), Args... args);
    void RunCreation();
    void RefreshLive();
    void RunDestruction();

    SceneObject* owner_ = nullptr;
    Factory makeAnother_ = nullptr;
    std::vector<Owned<RunningRoutine>> routines_;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isLive_ = false;
    bool isStarted_ = false;
    bool isMarked_ = false;
    bool isGone_ = false;
};

}  // namespace platform
