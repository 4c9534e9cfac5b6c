// Everyday helpers over scene objects and their components. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/prelude.h"
#include "platform/scene/scene_object.h"

namespace platform {
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace banyox::EngineUtil {

// An empty handle, or one whose object is already destroyed, is ignored. The delay is in game seconds.
void Destroy(Handle<SceneObject> object, float delay = 0);
void Destroy(Handle<Component> component, float delay = 0);

// A top-level clone. For a component, the clone of its object is made and that one's component returned.
template <class T>
T& Instantiate(const T& source) {
    if constexpr (std::derived_from<T, Component>) {
        return source.Owner().Clone().template GetComponent<T>();
    } else {
        return source.Clone();
    }
}

// A component that is being destroyed does not count.
template <std::derived_from<Component> T>
T& GetComponentOrAdd(SceneObject& object) {
    for (const Owned<Component>& component : object.Components()) {
        if (T* match = dynamic_cast<T*>(component.get()); match && !match->IsDestroyed()) return *match;
    }
    return object.AddComponent<T>();
}
template <std::derived_from<Component> T>
T& GetComponentOrAdd(Component& component) {
    return GetComponentOrAdd<T>(component.Owner());
}

inline bool CompareTag(const SceneObject& object, std::string_view tag) { return object.Tag() == tag; }

// The object itself or the first descendant of that name, depth first; null on a miss.
SceneObject* RecursionFind(SceneObject& object, std::string_view name);
// Appends the objects with one of the names, depth first, until `found` is as long as `names`.
void RecursionFindTransforms(const std::vector<std::string>& names, SceneObject& object,
                             std::vector<Handle<SceneObject>>& found);

// Calls `visit` for the object and its descendants, leaving out the inactive branches below it.
template <class Visitor>
void ForEachInHierarchy(SceneObject& object, Visitor&& visit) {
    visit(object);
    for (const Owned<SceneObject>& child : object.Children()) {
        if (child->IsActiveSelf()) ForEachInHierarchy(*child, visit);
    }
}

// For every renderer of the hierarchy.
void SetSortingOrder(SceneObject& object, int order);
void SetSortingLayer(SceneObject& object, std::string_view layerName);
// A new top-level object, named after the sprite.
platform::SpriteRenderer& CreateSpriteSceneObject(std::shared_ptr<platform::Sprite> sprite, int order);

// The playback position in seconds.
float GetAduioTrackTime(const platform::AudioSource& source);

// Materials from a bundle need no repair here.
template <class T>
void AddFixABShader(const T& /*object*/) {}

// Aborts the process, to try out crash reporting.
[[noreturn]] void ForceCrash();

}  // namespace banyox::EngineUtil
