// Empty bases for code that is organised as a world of entities, components and systems. They fix names only: none
// registers itself anywhere or calls a hook.
#pragma once

#include <cstdint>

#include "platform/base/prelude.h"
#include "platform/scene/component.h"

namespace banyox {

// A world overrides the component hooks it needs.
class BaseECSWorld : public Component {};

class BaseSystem : public Object {
public:
    BaseSystem() = default;
    explicit BaseSystem(BaseECSWorld& world) : baseWorld(world) {}

    virtual void Init() {}
    virtual void Dispose() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}

    Handle<BaseECSWorld> baseWorld;
};

// Something that is marked first and removed later, by its owner.
class DelayItem : public Object {
public:
    virtual bool IsDestroyed() const { return isDestroyed_; }
    virtual void SetIsDestroyed(bool isDestroyed) { isDestroyed_ = isDestroyed; }

private:
    bool isDestroyed_ = false;
};

template <class Base>
class EntityOn : public Base {
public:
    virtual void Init() {}
    virtual void Dispose() {}

    uint32_t instId = 0;
    int entityType = 0;
};

template <class Base, class Entity>
class ComponentOn : public Base {
public:
    virtual void Dispose() {}

    Handle<Entity> baseEntity;
};

class BaseEntity : public EntityOn<Object> {};
class BaseComponent : public ComponentOn<Object, BaseEntity> {};
class BaseEngineComponent : public ComponentOn<Component, BaseEntity> {};

class BaseEntityDelay : public EntityOn<DelayItem> {};
class BaseComponentDelay : public ComponentOn<DelayItem, BaseEntityDelay> {};
class BaseEngineComponentDelay : public ComponentOn<Component, BaseEntityDelay> {};

}  // namespace banyox
