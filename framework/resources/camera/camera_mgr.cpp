/*
 * Builds the cameras under one kept-alive root, each below a holder object that carries its place
 * in the world. The camera's own local position is thus left free for effects such as the shake.
 * The main camera and the optional ones are created here, while the stage's camera is borrowed
 * from the UI and only moved. `Init` has to run before the conversions and effects, which use the
 * main camera without testing for it.
 */
#include "framework/resources/camera/camera_mgr.h"

#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/keep_alive_util.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/input/event_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/resources/camera/camera_const.h"
#include "framework/resources/camera/screen_adaptation.h"
#include "framework/resources/camera/screen_const.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/panel.h"
#include "platform/ui/stage.h"

namespace banyox {
namespace {

using platform::Camera;
using platform::Screen;
using platform::Tweens;
using platform::ui::Stage;

constexpr float kUICameraDepth = 10;
// A culling mask has one bit for each layer, so shifting 1 by the layer's number picks that layer
// alone.
constexpr uint32_t kWorldMask = 1u << platform::layers::kDefault;
constexpr uint32_t kUIMask = 1u << platform::layers::kUI;

// Uses `AppObjConst::CameraGo` as the parent, so the root must exist by now.
SceneObject& CreateHolder(std::string name, Vec3 position) {
    SceneObject& holder = SceneObject::Create(std::move(name), &*AppObjConst::CameraGo);
    holder.SetPosition(position);
    return holder;
}

// The camera has to be on the object already, because `DoAdaptive` looks for it there and does
// nothing without one. The fields are set before that call since it reads them.
void Adapt(SceneObject& cameraGo, bool isOrthographic) {
    auto& adaptive = cameraGo.AddComponent<CameraAdaptive>();
    adaptive.isOrthographic = isOrthographic;
    adaptive.orthographicSize = ScreenConst::OrthographicSize_1280H;
    adaptive.DoAdaptive();
}

}  // namespace

void CameraMgr::Init() {
    // The root comes first: the holders made by both calls below are its children.
    AppObjConst::CameraGo = SceneObject::Create(AppObjConst::CameraGoName);
    KeepAliveUtil::SetKeepAlive(*AppObjConst::CameraGo);
    CreateMainCamera();
    CreateStageCamera();
}

void CameraMgr::Dispose() {
    BaseMgr::Dispose();
    if (AppObjConst::CameraGo) AppObjConst::CameraGo->Destroy();
}

Camera& CameraMgr::CreateCamera(SceneObject& cameraGo, uint32_t cullingMask) {
    auto& camera = cameraGo.AddComponent<Camera>();
    camera.cullingMask = cullingMask;
    return camera;
}

void CameraMgr::CreateMainCamera() {
    mainCameraGo = SceneObject::Create("MainCamera", &CreateHolder("MainCameraPos", CameraConst::MainCameraPos));
    mainCameraGo->SetTag(Camera::kMainTag);
    mainCamera = CreateCamera(*mainCameraGo, kWorldMask);
    mainCamera->clear = platform::CameraClear::Background;
    Adapt(*mainCameraGo, true);
}

// Nothing here adds a `CameraAdaptive` or sets a culling mask, so those stay the stage's business.
void CameraMgr::CreateStageCamera() {
    stageCamera = Stage::Instance().StageCamera();
    stageCamera->depth = kUICameraDepth;
    stageCameraGo = stageCamera->Owner();
    stageCameraGo->SetParent(&CreateHolder("UICameraPos", CameraConst::UICameraPos), false);
}

// Stands at the same place and depth as the stage's camera, under a holder of its own.
void CameraMgr::CreateUICamera() {
    uiCameraGo = SceneObject::Create("UICamera", &CreateHolder("UICameraPos", CameraConst::UICameraPos));
    uiCamera = CreateCamera(*uiCameraGo, kUIMask);
    uiCamera->depth = kUICameraDepth;
    Adapt(*uiCameraGo, true);
}

// Each call makes a new holder and camera, and the two handles then refer to the newest. The
// rotation goes on the holder, and the camera below it takes it over.
Camera& CameraMgr::CreateOtherCamera(Vec3 position, Vec3 rotation) {
    SceneObject& holder = CreateHolder("OtherCameraPos", position);
    holder.SetLocalEulerAngles(rotation);
    otherCameraGo = SceneObject::Create("OtherCamera", &holder);
    otherCamera = CreateCamera(*otherCameraGo, kWorldMask);
    Adapt(*otherCameraGo, false);
    return *otherCamera;
}

// Goes from world to screen to UI root. The flip is needed because screen points and the UI count
// y from opposite edges.
Vec2 CameraMgr::WorldPosToUIPos(Vec3 worldPos) const {
    return Stage::Instance().Root().GlobalToLocal(Screen::FlipY(mainCamera->WorldToScreenPoint(worldPos)));
}

// Undoes `WorldPosToUIPos` step by step in reverse order, with a screen depth of 0.
Vec3 CameraMgr::UIPosToWorldPos(Vec2 uiPos) const {
    return ScreenPosToWorldPos({Screen::FlipY(Stage::Instance().Root().LocalToGlobal(uiPos)), 0});
}

Vec3 CameraMgr::ScreenPosToWorldPos(Vec3 screenPos) const { return mainCamera->ScreenToWorldPoint(screenPos); }
Vec3 CameraMgr::UIPosToViewportPoint(Vec3 pos) const { return uiCamera->WorldToViewportPoint(pos); }
// Meant for an orthographic camera, whose size is half the height of its view. With an aspect of
// 0.5 and a size of 5 the result is (2.5, 5).
Vec2 CameraMgr::GetCameraScreenHalfSize(const Camera& camera) {
    return Vec2(camera.Aspect(), 1) * camera.orthographicSize;
}

void CameraMgr::SetWorldRaycasterEnabled(bool enabled) {
    isEnabledWorldRaycast = enabled;
    // Screens are still being closed after a restart has cleared the cameras away.
    if (mainCamera) EventUtil::Set2DRaycasterEnabled(*mainCamera, enabled);
    // Sent after the flag is stored, so a listener that reads `isEnabledWorldRaycast` finds the
    // new value, and sent even when there is no main camera.
    AppDispatcher::Instance().Dispatch(AppMsg::WorldRaycast_EnableChange, enabled);
}

void CameraMgr::ShakeGamePlayCamera() {
    constexpr float kSeconds = 1;
    // Sets the flag and tests its old value in one step. A second shake during the first would
    // record a displaced position as its resting place and leave the camera there.
    if (std::exchange(isInGamePlayShake, true)) return;
    // The resting position is stored in the callback when the shake is set up, and put back at its
    // end.
    Tweens::Shake(*mainCameraGo, kSeconds, {.strength = 0.2f, .vibrato = 100, .randomness = 90, .fadeOut = true})
        .OnComplete(Bind(this, [this, rest = mainCameraGo->LocalPosition()] {
            isInGamePlayShake = false;
            mainCameraGo->SetLocalPosition(rest);
        }));
}

void CameraMgr::PanningFarGamePlayCamera() { mainCamera->orthographicSize = ScreenConst::OrthographicSize_1280H; }

void CameraMgr::PanningNearGamePlayCamera() {
    constexpr float kSeconds = 0.8f;
    // Captures the handle and not `this`, so a glide stays with the camera it began on even if
    // `mainCamera` is set to another.
    const auto resize = Bind(&*mainCamera, [camera = mainCamera](float size) { camera->orthographicSize = size; });
    Tweens::Value(mainCamera->orthographicSize, ScreenConst::OrthographicSize_1280H, kSeconds, resize)
        .SetEase(platform::Ease::InSine);
}

}  // namespace banyox
