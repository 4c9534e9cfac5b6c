// Shows the renderers on some layers, looking along the z axis from its scene object.
// Screen points are pixels from the bottom left, y up.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/math.h"
#include "platform/render/affine.h"
#include "platform/scene/component.h"

namespace platform {

class Canvas;

enum class CameraClear { DepthOnly, Background };

struct CameraSettings {
    bool orthographic = true;
    float orthographicSize = 5;  // Half the height of the view, in world units.
    float fieldOfView = 60;      // Vertical, in degrees.
    float nearPlane = -30;
    float farPlane = 30;
    float depth = 0;                  // Cameras draw in order of depth, the lowest first.
    std::uint32_t cullingMask = ~0U;  // Bit n shows layer n.
    CameraClear clear = CameraClear::DepthOnly;
    Color background{0, 0, 0, 1};
    Rect viewport{0, 0, 1, 1};  // As fractions of the screen, from the bottom left.
};

class Camera : public Component, public CameraSettings {
public:
    static constexpr const char* kMainTag = "MainCamera";

    // The first enabled camera whose object is tagged kMainTag; null when there is none.
    static Camera* Main();
    // Every enabled camera on an active object, lowest depth first.
    static std::vector<Handle<Camera>> All();
    // The same, reusing the list's memory.
    static void CollectAll(std::vector<Handle<Camera>>& cameras);

    // The viewport in canvas space.
    Rect CanvasArea() const;
    // Width over height.
    float Aspect() const;

    // The z of a screen point is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // From (0, 0) at the bottom left of the camera's viewport to (1, 1).
    Vec3 WorldToViewportPoint(Vec3 world) const;

    // For what lies `distance` in front of the camera; only a perspective camera cares how far that is.
    Affine WorldToCanvas(float distance = 0) const;
    float DistanceTo(Vec3 world) const;
    // By its layer and its distance.
    bool Sees(const SceneObject& object) const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1U) != 0; }

    Callback<Canvas&> drawBehind;  // Before the camera's renderers: a video.
    Callback<Canvas&> drawAbove;   // After them: the UI's stage.

protected:
    void CopySettingsFrom(const Component& original) override;
};

}  // namespace platform
