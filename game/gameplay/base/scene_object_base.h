// The base of everything seen in play: a plain object that owns one instance of a template.
#pragma once

#include <string>

#include "game/gameplay/level/level_data_ctrl.h"
#include "platform/scene/scene_object.h"

namespace tarvok {

// `Create` runs `BeforeCreate`, `CreateSceneObject` and `AfterCreate`.
class SceneObjectBase : public Object {
public:
    virtual void Dispose();

    void OnGetByPool();
    void OnRecycleByPool();

    // Also its transform.
    Handle<SceneObject> sceneObject;

protected:
    // Sets `templatePath`, and `parent` unless the instance goes right under the world object.
    virtual void BeforeCreate() {}
    virtual void CreateSceneObject();
    // Looks up the instance's parts.
    virtual void AfterCreate() {}
    virtual void OnGet() {}
    virtual void OnRecycle() {}

    static LevelDataCtrl& levelData() { return LevelDataCtrl::Instance(); }

    std::string templatePath;
    Handle<SceneObject> parent;

private:
    void AfterConstruct() final;
};

}  // namespace tarvok
