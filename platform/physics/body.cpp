/*
 * Turns forces into changes of velocity and moves dynamic bodies by them. AddForceAtPosition
 * alters only the two velocities, and OnUpdate later applies them to the object; both work about
 * CenterOfMass. Kinematic bodies skip both.
 */
#include "platform/physics/body.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/base/xml.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace platform {

void Body2D::Read(const XmlElement& element) {
    isKinematic_ = element.GetBool("kinematic", isKinematic_);
    gravityScale = element.GetFloat("gravityScale", gravityScale);
    mass = element.GetFloat("mass", mass);
    maxSpin = element.GetFloat("maxSpin", maxSpin);
    // AddForceAtPosition divides by the mass, and the clamp in OnUpdate needs a limit that is not
    // negative.
    if (mass <= 0 || maxSpin < 0) element.Fail("the mass must be positive, and the spin not negative");
}

void Body2D::SetKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    // Otherwise the old motion would resume once the body is dynamic again.
    if (isKinematic) Halt();
}

void Body2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (isKinematic_ || !IsActiveAndEnabled()) return;
    const Vec2 impulse = force * Time::kFixedDelta;
    const Vec2 arm = worldPoint - CenterOfMass();
    velocity += impulse / mass;
    // The cross product of arm and impulse: a push through the centre adds no spin.
    angularVelocity += ToDegrees((arm.x * impulse.y - arm.y * impulse.x) / Inertia());
}

Vec2 Body2D::CenterOfMass() const {
    const Collider2D* collider = Owner().FindComponent<Collider2D>();
    return Owner().TransformPoint({collider ? collider->offset : Vec2(0), 0});
}

void Body2D::OnUpdate() {
    if (isKinematic_) return;
    const float seconds = Time::Delta();
    const Vec2 gained(0, -kGravity * gravityScale * seconds);
    // Uses the mean of the old and new velocity, so a fall from rest covers 4.905 units in one
    // second at gravity scale 1, whatever the frame rate.
    const Vec2 center = CenterOfMass() + (velocity + gained / 2.f) * seconds;
    velocity += gained;
    angularVelocity = std::clamp(angularVelocity, -maxSpin, maxSpin);

    Owner().Rotate(angularVelocity * seconds);
    // Turning the object swings an offset centre around its origin, so the centre is measured
    // again and the object shifted to bring it to the point worked out above.
    Owner().SetPosition(Owner().Position() + Vec3(center - CenterOfMass(), 0));
}

void Body2D::CopySettingsFrom(const Component& original) {
    const auto& source = static_cast<const Body2D&>(original);
    isKinematic_ = source.isKinematic_;
    gravityScale = source.gravityScale;
    mass = source.mass;
    maxSpin = source.maxSpin;
}

float Body2D::Inertia() const {
    const Collider2D* collider = Owner().FindComponent<Collider2D>();
    const ColliderShape shape = collider ? collider->Shape() : ColliderShape{};
    // Inertia for each unit of mass: a box of half size (1, 1) gives 2/3, a disc of radius 1 gives
    // 1/2. Without a shape the mass stands in, which avoids a division by zero.
    const float spread = glm::dot(shape.halfSize, shape.halfSize) / 3 + shape.radius * shape.radius / 2;
    return spread > 0 ? mass * spread : mass;
}

void Body2D::Halt() {
    velocity = Vec2(0);
    angularVelocity = 0;
}

}  // namespace platform
