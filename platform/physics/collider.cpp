/*
 * Describes colliders as plain shapes and tests points against them. Shape applies the object's
 * scale and leaves out its position and rotation, which Contains and the physics code apply
 * themselves. Enabling a 2D collider registers it with PhysicsWorld and disabling removes it,
 * while the 3D box never registers and serves point tests alone.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/base/xml.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

template <class Collider>
bool AnyCovers(const SceneObject& object, Vec2 worldPoint) {
    return std::ranges::any_of(object.Components(), [worldPoint](const Owned<Component>& component) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        return collider && collider->IsActiveAndEnabled() && collider->Contains(worldPoint);
    });
}

}  // namespace

// The point is brought into the object's unrotated frame, then measured from the nearest point of
// the box. One formula serves both kinds: a box has radius 0, and a circle has half size 0. With
// half size (2, 1), a point at (3, 1) leaves (1, 0), so it lies 1 outside.
bool Collider2D::Contains(Vec2 worldPoint) const {
    const ColliderShape shape = Shape();
    const Vec2 fromCenter = Rotated(worldPoint - Vec2(Owner().Position()), -Owner().Rotation()) - shape.center;
    return glm::length(glm::max(glm::abs(fromCenter) - shape.halfSize, 0.f)) <= shape.radius;
}

void Collider2D::OnEnable() { Service<PhysicsWorld>().Add(*this); }

// PhysicsWorld uses its members' colliders without checking them, so a disabled one must not stay
// registered.
void Collider2D::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

void Collider2D::CopySettingsFrom(const Component& original) {
    const auto& source = static_cast<const Collider2D&>(original);
    offset = source.offset;
    isTrigger = source.isTrigger;
}

void Collider2D::ReadCommon(const XmlElement& element) {
    offset = element.GetVec2("offset", offset);
    isTrigger = element.GetBool("trigger", isTrigger);
}

void BoxCollider2D::Read(const XmlElement& element) {
    ReadCommon(element);
    size = element.GetVec2("size", size);
    if (size.x <= 0 || size.y <= 0) element.Fail("the size must be positive");
}

ColliderShape BoxCollider2D::Shape() const {
    const Vec2 scale = Owner().Scale();
    // A negative scale mirrors the offset but must not give a negative half size: width 2 at scale
    // -3 gives 3.
    return {.center = offset * scale, .halfSize = glm::abs(size * scale) / 2.f};
}

void BoxCollider2D::CopySettingsFrom(const Component& original) {
    Collider2D::CopySettingsFrom(original);
    size = static_cast<const BoxCollider2D&>(original).size;
}

void CircleCollider2D::Read(const XmlElement& element) {
    ReadCommon(element);
    radius = element.GetFloat("radius", radius);
    // A radius of 0 would also make the physics code take the shape for a box.
    if (radius <= 0) element.Fail("the radius must be positive");
}

ColliderShape CircleCollider2D::Shape() const {
    const Vec2 scale = Owner().Scale();
    // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at scale
    // (2, -3) becomes 1.5.
    return {.center = offset * scale, .radius = radius * std::max(std::abs(scale.x), std::abs(scale.y))};
}

void CircleCollider2D::CopySettingsFrom(const Component& original) {
    Collider2D::CopySettingsFrom(original);
    radius = static_cast<const CircleCollider2D&>(original).radius;
}

bool BoxCollider3D::Contains(Vec2 worldPoint) const {
    // Two points of the ray, at z 0 and 1, are taken into local space, so the box's rotation and
    // scale need no further care.
    const Vec3 start = Owner().InverseTransformPoint({worldPoint, 0}) - center;
    const Vec3 direction = Owner().InverseTransformPoint({worldPoint, 1}) - center - start;

    // The stretches of the ray that lie between each pair of faces must share a point.
    float enter = -INFINITY, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2;
        // A ray parallel to these faces never crosses them: it either misses outright or is not
        // limited by this axis.
        if (direction[axis] == 0) {
            if (std::abs(start[axis]) > half) return false;
            continue;
        }
        // With start 3, direction -2 and half 1, the middle is 1.5 and the stretch runs from 1 to
        // 2.
        const float middle = -start[axis] / direction[axis];
        enter = std::max(enter, middle - half / std::abs(direction[axis]));
        leave = std::min(leave, middle + half / std::abs(direction[axis]));
    }
    // If the direction is zero on all three axes, no axis sets a limit and enter stays infinite;
    // that is no hit.
    return enter <= leave && std::isfinite(enter);
}

void BoxCollider3D::CopySettingsFrom(const Component& original) {
    const auto& source = static_cast<const BoxCollider3D&>(original);
    center = source.center;
    size = source.size;
}

bool Collider2DCovers(const SceneObject& object, Vec2 worldPoint) { return AnyCovers<Collider2D>(object, worldPoint); }

bool Collider3DCovers(const SceneObject& object, Vec2 worldPoint) {
    return AnyCovers<BoxCollider3D>(object, worldPoint);
}

}  // namespace platform
