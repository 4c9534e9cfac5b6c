/*
 * Places singleton objects in the scene under the engine-singleton root and raises the error for
 * access after the quit. A named group is made when the first object asks for it and found by name
 * from then on.
 */
#include "framework/core/singleton/singleton_component.h"

#include "framework/core/app/app_obj_const.h"

namespace banyox {
namespace {

SceneObject& GroupUnder(SceneObject& root, std::string_view name) {
    if (SceneObject* group = root.Find(name)) return *group;
    SceneObject& group = SceneObject::Create(std::string(name), &root);
    // These handles are set only when the group is created here; one that already stood under the
    // root leaves them as they are.
    if (name == AppObjConst::ManagerGoName) AppObjConst::ManagerGo = group;
    if (name == AppObjConst::DispatcherGoName) AppObjConst::DispatcherGo = group;
    if (name == AppObjConst::LoaderGoName) AppObjConst::LoaderGo = group;
    return group;
}

}  // namespace

void SingletonComponentBase::SetSelfParentRoot(SceneObject& object, std::string_view parentRootName) {
    SceneObject* root = AppObjConst::EngineSingletonGo.Get();
    if (!root) return;
    object.SetParent(parentRootName.empty() ? root : &GroupUnder(*root, parentRootName), /*keepWorldPose=*/false);
}

void SingletonComponentBase::ThrowGoneAtQuit(const std::type_info& type) {
    throw Error(Format("There is no {0} any more: the application is quitting", platform::TypeName(type)));
}

}  // namespace banyox
