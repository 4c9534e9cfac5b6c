/*
 * Finds the live cameras of the current scene and converts between world, canvas and screen
 * positions. The conversions share one map, WorldToCanvas, built for a single distance in front of
 * the camera. The way back inverts that map, so it needs the same distance, which travels as the z
 * of a screen point.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/device/screen.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Stands in for a point in the plane of a perspective camera, which would be infinitely large.
constexpr float kLeastDistance = 1e-3f;

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    Scene::Current().ForEachLive<Camera>([&](Camera& camera) {
        if (!main && camera.Owner().Tag() == kMainTag) main = &camera;
    });
    return main;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras;
    CollectAll(cameras);
    return cameras;
}

void Camera::CollectAll(std::vector<Handle<Camera>>& cameras) {
    cameras.clear();
    Scene::Current().ForEachLive<Camera>([&](Camera& camera) {
        const auto depthOf = [](const Handle<Camera>& each) { return each->depth; };
        // Inserting after equal depths keeps the list sorted for the next search and leaves ties
        // in visiting order: a 0 joining 0 and 1 lands between them.
        cameras.insert(std::ranges::upper_bound(cameras, camera.depth, {}, depthOf), camera);
    });
}

Rect Camera::CanvasArea() const {
    const Vec2 screen = Screen::Size();
    // Viewports count up from the bottom, the canvas down from the top: y 0 with height 0.25
    // starts at 0.75 of the screen.
    return {viewport.x * screen.x, (1 - viewport.Max().y) * screen.y, viewport.width * screen.x,
            viewport.height * screen.y};
}

float Camera::Aspect() const { return CanvasArea().width / CanvasArea().height; }

Affine Camera::WorldToCanvas(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : std::max(distance, kLeastDistance) * std::tan(ToRadians(fieldOfView / 2));
    const Rect area = CanvasArea();
    const float scale = area.height / 2 / halfHeight;
    // Reads from the right: move the camera to the origin, undo its turn, scale with y flipped,
    // then move to the viewport's centre. An orthographic size of 5 on 720 pixels gives 72 pixels
    // a unit.
    return Affine::Translation(area.Center()) * Affine::Scale({scale, -scale}) * Affine::Rotation(-Owner().Rotation()) *
           Affine::Translation(-Vec2(Owner().Position()));
}

float Camera::DistanceTo(Vec3 world) const { return world.z - Owner().Position().z; }

bool Camera::Sees(const SceneObject& object) const {
    const float distance = DistanceTo(object.Position());
    return SeesLayer(object.Layer()) && distance >= nearPlane && distance <= farPlane && (orthographic || distance > 0);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const float distance = DistanceTo(world);
    return {Screen::FlipY(WorldToCanvas(distance).Apply(world)), distance};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return {WorldToCanvas(screen.z).Inverse().Apply(Screen::FlipY(screen)), Owner().Position().z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 screen = WorldToScreenPoint(world);
    return {(Vec2(screen) / Screen::Size() - viewport.Min()) / viewport.Size(), screen.z};
}

void Camera::CopySettingsFrom(const Component& original) {
    // Only the settings are assigned, so the draw callbacks stay this camera's own.
    static_cast<CameraSettings&>(*this) = static_cast<const Camera&>(original);
}

}  // namespace platform
