/*
 * Takes a scene from the loading screen to view. Entering subscribes to the progress-complete
 * message and shows the screen at 0; the end of the scene switch starts the preload, whose
 * callbacks move the bar. Loaded assets do not hide the screen themselves: they tell the loading
 * UI, and the scene hides it when UI_LoadingUIProgressComplete arrives. Leaving ends the
 * subscriptions and unloads under the same PreLoadId.
 */
#include "game/app/scenes/loading_scenes.h"

#include "framework/core/app/app.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/resources/loaders/load_pipeline_mgr.h"

namespace tarvok {

void GameScene::OnLeave() {
    StopListening();
    LoadPipelineMgr::Instance().UnloadPreLoad(PreLoadId());
}

void PreloadingScene::OnEnter() {
    Listen(AppDispatcher::Instance(), AppMsg::UI_LoadingUIProgressComplete,
           Bind(this, &PreloadingScene::OnLoadingComplete));
    App::SetLoadingUI(loadingText_, 0);
}

void PreloadingScene::OnSwitchSceneComplete(const Payload& /*param*/) {
    LoadPipelineMgr::Instance().PreLoad(PreLoadId(), GetLoader(), preLoadAssetDict,
                                        Bind(this, &PreloadingScene::OnPreLoadCB),
                                        Bind(this, &PreloadingScene::OnPreLoadComplete));
}

void PreloadingScene::OnPreLoadCB(int curCount, int totalCount) {
    // The cast to float comes before the division, since an integer 3 / 8 would give 0. As
    // written, 3 of 8 gives 37.5, cut to 37.
    App::SetLoadingUIProgress(static_cast<int>(static_cast<float>(curCount) / totalCount * 100));
}

void PreloadingScene::OnPreLoadComplete() { App::SetLoadingUIProgressComplete(); }

void PreloadingScene::OnLoadingComplete() {
    // typeid on the dereferenced object yields its run-time class, so the log names LobbyScene or
    // GamePlayScene rather than PreloadingScene.
    LogUtil::LogFormat("[{0}]ShowScene", platform::TypeName(typeid(*this)));
    HideLoadingUI();
}

}  // namespace tarvok
