/*
 * Switches the logical scenes in two stages. `SetScene` swaps the current scene at once, and
 * `SceneSwitchMgr` later calls the new scene's `SwitchSceneComplete` with the parameter. A refused
 * swap ends the request there, so nothing is unloaded and no completion follows.
 */
#include "framework/core/scene/scene_mgr.h"

#include "framework/core/log/log_util.h"
#include "framework/core/scene/scene_switch_mgr.h"
#include "framework/core/ui/ui_mgr.h"

namespace banyox {

void SceneMgr::AddScene(Owned<BaseScene> scene) {
    Owned<BaseScene>& place = sceneDict_[scene->SceneIdx()];
    // The place is empty only when the index is new; otherwise the scene passed in is destroyed on
    // return.
    if (!place) place = std::move(scene);
}

BaseScene* SceneMgr::GetScene(int sceneIdx) const {
    if (const auto* scene = sceneDict_.Find(sceneIdx)) return scene->get();
    LogUtil::LogErrorFormat("[SceneMgr]No Have This Scene: {0}", sceneIdx);
    return nullptr;
}

bool SceneMgr::SetScene(BaseScene* scene) {
    if (!scene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
        return false;
    }
    if (currScene_ == scene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Switch Repetitive Scene");
        return false;
    }
    if (currScene_) currScene_->Leave();
    // Set between the two calls: `Leave` still sees the old scene as current, `Enter` the new one.
    currScene_ = scene;
    scene->Enter();
    return true;
}

void SceneMgr::InitialMain(Payload param) {
    if (sceneDict_.empty()) return;
    LogUtil::LogFormat("[SceneMgr]Start To Init Main Scene {0} Idx", DefaultMainSceneIdx);
    BaseScene* scene = GetScene(DefaultMainSceneIdx);
    // Also covers a missing scene, since `SetScene` refuses null.
    if (!SetScene(scene)) return;
    SceneSwitchMgr::Instance().SwitchInitialScene(DefaultMainSceneIdx, Bind(scene, &BaseScene::SwitchSceneComplete),
                                                  std::move(param));
}

void SceneMgr::SwitchScene(int sceneIdx, Payload param) {
    LogUtil::LogFormat("[SceneMgr]Switch Scene To {0} Idx", sceneIdx);
    BaseScene* scene = GetScene(sceneIdx);
    if (!SetScene(scene)) return;
    UIMgr::Instance().SwitchSceneCloseAllUI();
    SceneSwitchMgr::Instance().SwitchScene(sceneIdx, Bind(scene, &BaseScene::SwitchSceneComplete), std::move(param));
}

void SceneMgr::Dispose() {
    BaseMgr::Dispose();
    for (const auto& [sceneIdx, scene] : sceneDict_) scene->Dispose();
    sceneDict_.clear();
}

}  // namespace banyox
