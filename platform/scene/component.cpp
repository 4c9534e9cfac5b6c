/*
 * Takes a component from creation through being live or idle to destruction. RunCreation adds it
 * to the scene and calls OnCreate, and RunDestruction ends it, while Destroy only marks and queues
 * it. In between, RefreshLive works out whether it should be live and calls a hook only when that
 * differs from isLive_, so calling it again does no harm.
 */
#include "platform/scene/component.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/component_hooks.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace platform {

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    RefreshLive();
}

void Component::Destroy() {
    if (!std::exchange(isMarked_, true)) Scene::Current().markedComponents_.emplace_back(this);
}

bool Component::IsDestroyed() const { return isMarked_ || owner_->IsDestroyed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (isGone_ || !owner_->IsActiveInHierarchy()) {
        Log::Error(Format("A routine cannot start on the inactive object \"{0}\"", owner_->Name()));
        return nullptr;
    }
    // Finished routines leave the list here, so it does not grow with each start.
    std::erase_if(routines_, [](const Owned<RunningRoutine>& each) { return !each->IsRunning(); });
    RunningRoutine& running = *routines_.emplace_back(Create<RunningRoutine>(std::move(routine)));
    Scene::Current().routines_.push_back({running, this});
    running.Resume();
    return running;
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    for (const Owned<RunningRoutine>& routine : routines_) routine->Stop();
    routines_.clear();
}

void Component::RunCreation() {
    if (std::exchange(isCreated_, true)) return;
    Scene::Current().components_.emplace_back(this);
    CallHook(&Component::OnCreate);
    RefreshLive();
}

void Component::RefreshLive() {
    const bool isLive = isCreated_ && !isGone_ && isEnabled_ && owner_->IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a hook that leads back here is not called
    // twice for one change.
    if (std::exchange(isLive_, isLive) == isLive) return;
    if (isLive && !isStarted_) Scene::Current().unstarted_.emplace_back(this);
    CallHook(isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestruction() {
    if (std::exchange(isGone_, true)) return;
    isMarked_ = true;
    // With isGone_ set this turns a live component off, so OnDisable comes before OnDestroy.
    RefreshLive();
    if (isCreated_) CallHook(&Component::OnDestroy);
    StopAllRoutines();
}

}  // namespace platform
