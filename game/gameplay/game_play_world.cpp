/*
 * Fills the world's static handles and drives the board frame by frame. On start it stores the
 * main scene's loader, then takes the shared camera, moves it to this object's position and
 * requests a 2D raycaster for it.
 */
#include "game/gameplay/game_play_world.h"

#include "framework/core/input/event_util.h"
#include "framework/net/channel/channel.h"
#include "framework/resources/camera/camera_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/scenes/main_scene.h"
#include "game/gameplay/board/spin_board_system.h"
#include "game/gameplay/game_ctrl.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tarvok {

void GamePlayWorld::OnStart() {
    Loader = MainScene::Loader();
    InitCamera();
}

void GamePlayWorld::InitCamera() {
    mainCamera = CameraMgr::Instance().mainCamera;
    mainCamera->Owner().SetPosition(Owner().Position());
    EventUtil::Get2DRaycaster(*mainCamera);
}

void GamePlayWorld::OnUpdate() {
    // The handle is empty until the game start message has built the systems, so a frame before
    // that passes without a tick.
    if (const auto& boardSystem = GameCtrl::Instance().spinBoardSystem) boardSystem->Tick();
    Test();
}

void GamePlayWorld::Test() {
    // The key first: asking the channel is a call into the SDK.
    if (platform::Input::WentDown(platform::Key::C) && Channel::Current().debug())
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalEmailUI_Open);
}

}  // namespace tarvok
