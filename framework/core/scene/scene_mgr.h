// Owns the logical scenes and knows which is current.
#pragma once

#include "framework/core/scene/base_scene.h"
#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class SceneMgr final : public BaseMgr<SceneMgr> {
public:
    static constexpr int DefaultMainSceneIdx = 0;

    // When its index is taken, the scene registered first stays.
    void AddScene(Owned<BaseScene> scene);
    // Null, after an error line, when there is none.
    BaseScene* GetScene(int sceneIdx) const;
    // The old scene leaves and this one enters. False, after an error line, for none or for the current scene.
    bool SetScene(BaseScene* scene);

    // The first entry into the main scene; it completes a frame later.
    void InitialMain(Payload param = {});
    // Also closes the screens that asked for it, and completes once unreferenced assets have been freed.
    void SwitchScene(int sceneIdx, Payload param = {});

    // Null before the first scene; the three below throw then.
    BaseScene* GetCurrScene() const { return currScene_.Get(); }
    int GetCurrSceneIdx() const { return currScene_->SceneIdx(); }
    bool IsInThisScene(int sceneIdx) const { return GetCurrSceneIdx() == sceneIdx; }
    AssetLoader& GetCurrLoader() const { return currScene_->GetLoader(); }

    void Dispose() override;

private:
    OrderedMap<int, Owned<BaseScene>> sceneDict_;
    Handle<BaseScene> currScene_;
};

}  // namespace banyox
