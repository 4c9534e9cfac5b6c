/*
 * Collects the objects under a screen point by walking the scene tree from its roots. Raycast
 * first makes sure that the owner has a camera whose canvas holds the point; Search then asks the
 * subclass's Covers about each active object that the camera sees, and records the values by which
 * hits are ranked.
 */
#include "platform/input/raycaster.h"

#include "platform/device/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

namespace platform {

void Raycaster::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    const auto* camera = Owner().FindComponent<Camera>();
    if (!camera || !camera->CanvasArea().Contains(Screen::FlipY(screenPoint))) return;
    for (const Owned<SceneObject>& root : Scene::Current().Roots()) Search(*root, *camera, screenPoint, hits);
}

void Raycaster::Search(SceneObject& object, const Camera& camera, Vec2 screenPoint,
                       std::vector<RaycastHit>& hits) const {
    // Ends the search for the whole branch, as nothing below an inactive object is active.
    if (!object.IsActiveInHierarchy()) return;
    const float distance = camera.DistanceTo(object.Position());
    // Worked out anew for each object, at that object's own distance from the camera.
    const Vec3 point = camera.ScreenToWorldPoint({screenPoint, distance});
    if (camera.Sees(object) && Covers(object, point)) {
        const auto* renderer = object.FindComponent<Renderer>();
        hits.push_back({object, point, camera.depth,
                        renderer ? renderer->SortingLayer() : Renderer::kDefaultSortingLayer,
                        renderer ? renderer->sortingOrder : 0, distance});
    }
    // Children are searched even when the parent was missed, since they may lie outside it.
    for (const Owned<SceneObject>& child : object.Children()) Search(*child, camera, screenPoint, hits);
}

bool Physics2DRaycaster::Covers(SceneObject& object, Vec2 worldPoint) const {
    return Collider2DCovers(object, worldPoint);
}

bool Physics3DRaycaster::Covers(SceneObject& object, Vec2 worldPoint) const {
    return Collider3DCovers(object, worldPoint);
}

bool GraphicRaycaster::Covers(SceneObject& object, Vec2 worldPoint) const {
    const auto* renderer = object.FindComponent<SpriteRenderer>();
    return renderer && renderer->IsActiveAndEnabled() && renderer->WorldBounds().Contains(worldPoint);
}

}  // namespace platform
