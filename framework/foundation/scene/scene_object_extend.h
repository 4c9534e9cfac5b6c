// Shorthands on scene objects and components. The chain forms return what they were given, so that calls can nest.
#pragma once

#include "framework/foundation/scene/engine_util.h"

namespace banyox {

namespace SceneObjectExtend {

// Keeps either the world pose or the local one.
inline void SetParent(SceneObject& object, SceneObject& parent, bool worldPositionStays = false) {
    object.SetParent(&parent, worldPositionStays);
}

// For the whole hierarchy, except its inactive branches.
inline void SetLayer(SceneObject& object, std::string_view layerName) {
    const int layer = platform::layers::FromName(layerName);
    EngineUtil::ForEachInHierarchy(object, [layer](SceneObject& each) { each.SetLayer(layer); });
}

inline void DestroyAllChild(SceneObject& object) {
    for (const Owned<SceneObject>& child : object.Children()) child->Destroy();
}

template <class T>
T& GetSoleComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

}  // namespace SceneObjectExtend

namespace SceneObjectChainExtend {

inline SceneObject& Show(SceneObject& object) {
    object.SetActive(true);
    return object;
}
inline SceneObject& Hide(SceneObject& object) {
    object.SetActive(false);
    return object;
}
inline SceneObject& Name(SceneObject& object, std::string name) {
    object.SetName(std::move(name));
    return object;
}
inline SceneObject& Layer(SceneObject& object, std::string_view layerName) {
    SceneObjectExtend::SetLayer(object, layerName);
    return object;
}
inline SceneObject& SortingLayerName(SceneObject& object, std::string_view layerName) {
    EngineUtil::SetSortingLayer(object, layerName);
    return object;
}
inline SceneObject& SortingOrder(SceneObject& object, int order) {
    EngineUtil::SetSortingOrder(object, order);
    return object;
}
inline void DestroySelf(SceneObject& object, float delay = 0) { EngineUtil::Destroy(object, delay); }

}  // namespace SceneObjectChainExtend

// Each changes the object that the component is on. Rotations are Euler angles in degrees, as the scene keeps them.
namespace ComponentChainExtend {

auto& Position(auto& component, Vec3 position) {
    component.Owner().SetPosition(position);
    return component;
}
auto& LocalPosition(auto& component, Vec3 position) {
    component.Owner().SetLocalPosition(position);
    return component;
}
auto& LocalScale(auto& component, Vec3 scale) {
    component.Owner().SetLocalScale(scale);
    return component;
}
auto& LocalScale(auto& component, float scale) { return LocalScale(component, Vec3(scale)); }
auto& Rotation(auto& component, Vec3 degrees) {
    component.Owner().SetEulerAngles(degrees);
    return component;
}
auto& LocalRotation(auto& component, Vec3 degrees) {
    component.Owner().SetLocalEulerAngles(degrees);
    return component;
}
auto& DOSetPositionAndRotation(auto& component, Vec3 position, Vec3 degrees) {
    return Rotation(Position(component, position), degrees);
}
auto& DOSetParent(auto& component, SceneObject* parent, bool worldPositionStays) {
    component.Owner().SetParent(parent, worldPositionStays);
    return component;
}
auto& DOSetSiblingIndex(auto& component, int index) {
    component.Owner().SetSiblingIndex(index);
    return component;
}
auto& DOSetAsFirstSibling(auto& component) { return DOSetSiblingIndex(component, 0); }
auto& DOSetAsLastSibling(auto& component) { return DOSetSiblingIndex(component, std::numeric_limits<int>::max()); }

}  // namespace ComponentChainExtend

}  // namespace banyox
