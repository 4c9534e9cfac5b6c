/*
 * Raises the loading screen before `OnEnter`, so a scene may already hide it from there.
 */
#include "framework/core/scene/base_scene.h"

#include "framework/core/app/app.h"

namespace banyox {

void BaseScene::Enter() {
    App::DisplayLoadingUI();
    OnEnter();
}

void BaseScene::HideLoadingUI(bool isDelay) { App::HideLoadingUI(isDelay); }

}  // namespace banyox
