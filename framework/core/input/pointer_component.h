// What the pointer listeners, connectors and penetraters have in common.
#pragma once

#include "platform/base/prelude.h"
#include "platform/input/pointer_events.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace banyox {

using platform::BaseEventData;
using platform::PointerEvent;
using platform::PointerEventData;

using VoidDataDelegate = Callback<PointerEventData&>;
using VoidBaseDataDelegate = Callback<BaseEventData&>;
using VoidSceneObjectDelegate = Callback<SceneObject&>;

// A scene object, given as itself or as one of its components.
class ObjectRef {
public:
    ObjectRef(SceneObject& object) : object_(&object) {}
    ObjectRef(const Component& component) : object_(&component.Owner()) {}
    SceneObject* operator->() const { return object_; }

private:
    SceneObject* object_;
};

template <class Self>
class PointerComponent : public platform::PointerHandler {
public:
    // The object's `Self`, added when it has none.
    static Self& Get(ObjectRef object) { return object->GetOrAddComponent<Self>(); }
    static Self& Add(ObjectRef object) { return Get(object); }
    static void Remove(ObjectRef object) {
        if (Self* component = object->FindComponent<Self>()) component->Destroy();
    }

protected:
    // Without a list it takes every kind of event, so that none rises to its object's ancestors.
    PointerComponent() = default;
    explicit PointerComponent(std::initializer_list<PointerEvent> kinds) : PointerHandler(kinds) {}
};

// A listener turns events into calls of its callback fields. A raycaster finds its object only through a collider.
template <class Self>
class PointerListener : public PointerComponent<Self> {
public:
    static Self& GetForm2D(ObjectRef object, bool isAutoCreateCollider = true) {
        if (isAutoCreateCollider) object->GetOrAddComponent<platform::BoxCollider2D>();
        return Self::Get(object);
    }
    static Self& GetForm3D(ObjectRef object, bool isAutoCreateCollider = true) {
        if (isAutoCreateCollider) object->GetOrAddComponent<platform::BoxCollider3D>();
        return Self::Get(object);
    }

    // The listener's own collider, added on first use even when the object has another.
    platform::BoxCollider2D& GetBoxCollider2D() { return Cached(boxCollider2D_); }
    platform::BoxCollider3D& GetBoxCollider() { return Cached(boxCollider_); }

protected:
    using PointerComponent<Self>::PointerComponent;

    void OnDestroy() override { static_cast<Self*>(this)->ClearAllEvent(); }

private:
    template <class Collider>
    Collider& Cached(Handle<Collider>& cache) {
        if (!cache) cache = this->Owner().template AddComponent<Collider>();
        return *cache;
    }

    Handle<platform::BoxCollider2D> boxCollider2D_;
    Handle<platform::BoxCollider3D> boxCollider_;
};

}  // namespace banyox
