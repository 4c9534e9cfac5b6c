// The "[EngineEventSystem]" object, which carries the pointer event system for the whole run.
#pragma once

#include "framework/core/singleton/singleton_component.h"

namespace platform {
class EventSystem;
class InputModule;
}  // namespace platform

namespace banyox {

class EngineEventSystem final : public SingletonComponentSimple<EngineEventSystem> {
public:
    Handle<SceneObject> eventObj;
    Handle<platform::EventSystem> eventSystem;
    Handle<platform::InputModule> inputModule;

private:
    void OnCreate() override;
};

struct PreApp {
    static void InitEngineEventSystem();
};

}  // namespace banyox
