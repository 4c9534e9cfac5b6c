/*
 * Logs each request and hands it on: entering the main scene goes to the scene manager, restart
 * and quit go to App, which must have a current application by then.
 */
#include "framework/core/app/game_mgr.h"

#include "framework/core/app/app.h"
#include "framework/core/log/log_util.h"
#include "framework/core/scene/scene_mgr.h"

namespace banyox {

void GameMgr::InitialMain() {
    LogUtil::Log("[GameMgr]InitialMain");
    SceneMgr::Instance().InitialMain();
}

void GameMgr::EnterMain() {
    LogUtil::Log("[GameMgr]EnterMain");
    SceneMgr::Instance().SwitchScene(SceneMgr::DefaultMainSceneIdx);
}

void GameMgr::RestartGame() {
    LogUtil::Log("[GameMgr]RestartGame");
    App::Restart();
}

void GameMgr::QuitGame() {
    LogUtil::Log("[GameMgr]QuitGame");
    App::Quit();
}

}  // namespace banyox
