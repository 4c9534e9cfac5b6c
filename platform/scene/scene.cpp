/*
 * Walks the components and routines for the phases it joins, and carries out destruction once a
 * frame. Its lists of components and routines hold handles, while roots_ owns the object trees; an
 * entry that gives null is passed over. Destroying an object only marks it: DestroyMarked later
 * runs the hooks and lets it go, and ForgetFinished clears spent entries in Cleanup, when no walk
 * that counts on their indexes is under way.
 */
#include "platform/scene/scene.h"

#include "platform/scene/component_hooks.h"

namespace platform {
namespace {

// The first active object, depth first, for which `match` gives an object.
template <class Match>
SceneObject* Search(const std::vector<Owned<SceneObject>>& objects, const Match& match) {
    // An inactive object hides its whole subtree, and a parent is tried before its children.
    for (const Owned<SceneObject>& object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        if (SceneObject* found = match(*object)) return found;
        if (SceneObject* found = Search(object->Children(), match)) return found;
    }
    return nullptr;
}

}  // namespace

// Hooks may add components, so every walk here goes by index.
template <void (Component::*Hook)()>
void Scene::CallEachFrame() {
    StartComponents();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].Get();
        // Read at the moment of the call: a component switched off by an earlier hook is skipped,
        // and one added during the walk waits for its OnStart at the next round.
        if (component && component->isLive_ && component->isStarted_) component->CallHook(Hook);
    }
}

template <class... Args>
void Scene::Announce(void (Component::*hook)(Args...), Args... args) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].Get();
        // Asks about the object and not isLive_, so disabled components and ones not yet started
        // hear it too.
        if (component && !component->isGone_ && component->Owner().IsActiveInHierarchy())
            component->CallHook(hook, args...);
    }
}

// `Wait::Frame` stands for every wait that is checked once a frame.
template <RunningRoutine::Wait Wait>
void Scene::ResumeRoutines() {
    ++routinePass_;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine* routine = routines_[i].routine.Get();
        // A routine started during this pass may already sit further down the list; its waitPass_
        // equals the pass number, so it is left for a later one.
        if (!routine || !routine->IsRunning() || routine->waitPass_ == routinePass_) continue;
        // Fixed steps go by kind alone, because IsDueThisFrame refuses a wait from the same frame
        // and a frame may hold several steps.
        if (Wait == RunningRoutine::Wait::Frame ? routine->IsDueThisFrame() : routine->wait_ == Wait) routine->Resume();
    }
}

Scene::Scene() {
    using Wait = RunningRoutine::Wait;
    Engine::Join(FramePhase::FixedUpdate, Bind(this, &Scene::CallEachFrame<&Component::OnFixedUpdate>));
    Engine::Join(FramePhase::FixedRoutines, Bind(this, &Scene::ResumeRoutines<Wait::FixedStep>));
    Engine::Join(FramePhase::Update, Bind(this, &Scene::CallEachFrame<&Component::OnUpdate>));
    Engine::Join(FramePhase::Routines, Bind(this, &Scene::ResumeRoutines<Wait::Frame>));
    Engine::Join(FramePhase::LateUpdate, Bind(this, &Scene::CallEachFrame<&Component::OnLateUpdate>));
    Engine::Join(FramePhase::EndOfFrame, Bind(this, &Scene::ResumeRoutines<Wait::FrameEnd>));
    Engine::Join(FramePhase::Cleanup, Bind(this, &Scene::ForgetFinished));
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    return Search(roots_, [&](SceneObject& object) -> SceneObject* {
        if (object.Name() != path.substr(0, slash)) return nullptr;
        // For "[UI]/Stage" this looks for Stage below an active [UI]. SceneObject::Find ignores
        // activity, so its result is tested afterwards.
        SceneObject* found = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    });
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    return Search(roots_, [tag](SceneObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

std::vector<Handle<SceneObject>> Scene::ActiveObjects() const {
    std::vector<Handle<SceneObject>> objects;
    Search(roots_, [&](SceneObject& object) -> SceneObject* {
        objects.emplace_back(object);
        return nullptr;
    });
    return objects;
}

void Scene::Reset() {
    for (const Owned<SceneObject>& root : roots_) {
        if (!root->IsKeptAlive()) root->Destroy();
    }
}

void Scene::StartComponents() {
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        // The flag is set before the hook runs, so a second entry for the same component starts
        // nothing.
        if (component && component->isLive_ && !std::exchange(component->isStarted_, true))
            component->CallHook(&Component::OnStart);
    }
    unstarted_.clear();
}

void Scene::AnnounceFocus(bool hasFocus) { Announce(&Component::OnApplicationFocus, hasFocus); }
void Scene::AnnouncePause(bool isPaused) { Announce(&Component::OnApplicationPause, isPaused); }
void Scene::AnnounceQuit() { Announce(&Component::OnApplicationQuit); }

// A destruction hook may destroy more; that goes in the same pass.
void Scene::DestroyMarked() {
    while (!markedComponents_.empty() || !markedObjects_.empty()) {
        for (size_t i = 0; i < markedComponents_.size(); ++i) {
            Component* component = markedComponents_[i].Get();
            if (!component) continue;
            component->RunDestruction();
            std::erase_if(component->Owner().components_,
                          [&](const Owned<Component>& each) { return each.get() == component; });
        }
        markedComponents_.clear();
        for (size_t i = 0; i < markedObjects_.size(); ++i) {
            SceneObject* object = markedObjects_[i].Get();
            if (!object) continue;
            // Hooks run while the subtree is still in place; then it is deactivated, which stops
            // its routines, and the owner handed back is dropped, which lets the object go.
            object->ForEachComponentInChildren<Component>([](Component& each) { each.RunDestruction(); });
            object->SetActive(false);
            object->TakeFromSiblings();
        }
        markedObjects_.clear();
    }
}

void Scene::DestroyEverything() {
    // A hook may create top-level objects, so this repeats until none are left; unlike in Reset,
    // kept-alive ones go too.
    while (!roots_.empty()) {
        for (const Owned<SceneObject>& root : roots_) root->Destroy();
        DestroyMarked();
    }
}

void Scene::ForgetFinished() {
    std::erase_if(components_, [](const Handle<Component>& each) { return !each || each->isGone_; });
    std::erase_if(routines_, [](const RoutineEntry& entry) {
        if (entry.routine && entry.routine->IsRunning()) return false;
        // The component owns its routines and this list only refers to them, so both have to let
        // go.
        if (entry.owner) std::erase_if(entry.owner->routines_, [](const auto& each) { return !each->IsRunning(); });
        return true;
    });
}

}  // namespace platform
