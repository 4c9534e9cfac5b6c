// The one scene: it owns the top-level objects, calls the components' hooks (oldest component first) and resumes
// their routines (oldest first).
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Scene final : public Object {
public:
    Scene();
    static Scene& Current() { return Service<Scene>(); }

    const std::vector<Owned<SceneObject>>& Roots() const { return roots_; }
    // An active object by name or by a path such as "[UI]/Stage", starting at any depth; null on a miss.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    // Every object that is active in the hierarchy, parents before their children.
    std::vector<Handle<SceneObject>> ActiveObjects() const;
    // Every component of that class that is active and enabled, oldest first.
    template <class T, class Visitor>
    void ForEachLive(Visitor&& visit) const {
        for (size_t i = 0; i < components_.size(); ++i) {
            T* match = dynamic_cast<T*>(components_[i].Get());
            if (match && match->IsActiveAndEnabled()) visit(*match);
        }
    }

    // Destroys every top-level object that is not kept alive.
    void Reset();

private:
    friend class Component;
    friend class Engine;
    friend class RunningRoutine;
    friend class SceneObject;

    struct RoutineEntry {
        RoutineHandle routine;
        Handle<Component> owner;
    };

    void StartComponents();
    template <void (Component::*Hook)()>
    void CallEachFrame();
    template <class... Args>
    void Announce(void (Component::*hook)(Args...), Args... args);
    void AnnounceFocus(bool hasFocus);
    void AnnouncePause(bool isPaused);
    void AnnounceQuit();

    template <RunningRoutine::Wait Wait>
    void ResumeRoutines();
    uint64_t RoutinePass() const { return routinePass_; }

    void DestroyMarked();
    void DestroyEverything();
    void ForgetFinished();

    std::vector<Owned<SceneObject>> roots_;
    std::vector<Handle<Component>> components_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<Component>> markedComponents_;
    std::vector<Handle<SceneObject>> markedObjects_;
    std::vector<RoutineEntry> routines_;
    uint64_t routinePass_ = 0;
};

}  // namespace platform
