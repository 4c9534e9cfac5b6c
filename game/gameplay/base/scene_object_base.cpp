/*
 * Builds one template instance when the object is created, then only switches it on and off as a
 * pool hands the object out and takes it back, until Dispose destroys it.
 */
#include "game/gameplay/base/scene_object_base.h"

#include "framework/core/app/app_obj_const.h"
#include "framework/core/log/log_util.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"

namespace tarvok {

void SceneObjectBase::AfterConstruct() {
    // Has to come first, because the next step reads the path and parent set here.
    BeforeCreate();
    CreateSceneObject();
    AfterCreate();
}

void SceneObjectBase::CreateSceneObject() {
    if (templatePath.empty())
        LogUtil::LogWarningFormat("[GamePlay.{0}] The template path is missing", platform::TypeName(typeid(*this)));
    SceneObject& holder = parent ? *parent : *AppObjConst::GamePlayGo;
    sceneObject = platform::Resources::Require<platform::Template>(templatePath)->Instantiate(&holder);
}

void SceneObjectBase::Dispose() {
    if (sceneObject) sceneObject->Destroy();
}

void SceneObjectBase::OnGetByPool() {
    // Active before OnGet, so the hook works on a live instance.
    sceneObject->SetActive(true);
    OnGet();
}

void SceneObjectBase::OnRecycleByPool() {
    sceneObject->SetActive(false);
    OnRecycle();
}

}  // namespace tarvok
