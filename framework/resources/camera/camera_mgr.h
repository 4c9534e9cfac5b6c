// Creates and owns the cameras, converts between world, screen and UI positions, and switches touches on the world.
#pragma once

#include <cstdint>

#include "framework/core/singleton/base_mgr.h"

namespace platform {
class Camera;
}

namespace banyox {

class CameraMgr final : public BaseMgr<CameraMgr> {
public:
    using Camera = platform::Camera;

    // Creates the main camera and places the UI's.
    void Init() override;
    void Dispose() override;

    static Camera& CreateCamera(SceneObject& cameraGo, uint32_t cullingMask);
    // Optional: a second camera for the "UI" layer, and a perspective one.
    void CreateUICamera();
    Camera& CreateOtherCamera(Vec3 position, Vec3 rotation);

    // UI positions are on the UI root.
    Vec2 WorldPosToUIPos(Vec3 worldPos) const;
    Vec3 UIPosToWorldPos(Vec2 uiPos) const;
    Vec3 ScreenPosToWorldPos(Vec3 screenPos) const;
    Vec2 ScreenPosToWorldPosV2(Vec3 screenPos) const { return ScreenPosToWorldPos(screenPos); }
    Vec3 UIPosToViewportPoint(Vec3 pos) const;  // Needs `CreateUICamera`.
    static Vec2 GetCameraScreenHalfSize(const Camera& camera);

    // Announced as `AppMsg::WorldRaycast_EnableChange`, changed or not.
    void SetWorldRaycasterEnabled(bool enabled);

    // A call during a shake does nothing.
    void ShakeGamePlayCamera();
    // Back to the design's view: at once, or gliding.
    void PanningFarGamePlayCamera();
    void PanningNearGamePlayCamera();

    Handle<SceneObject> mainCameraGo, stageCameraGo, uiCameraGo, otherCameraGo;
    Handle<Camera> mainCamera, stageCamera, uiCamera, otherCamera;
    bool isEnabledWorldRaycast = false;

private:
    void CreateMainCamera();
    void CreateStageCamera();

    bool isInGamePlayShake = false;
};

}  // namespace banyox
