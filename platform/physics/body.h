// Makes an object's colliders meet others. A kinematic body is moved by the game; a dynamic one falls and spins.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

struct XmlElement;

class Body2D final : public Component {
public:
    static constexpr float kGravity = 9.81f;

    // <body kinematic="true" gravityScale="1" mass="1" maxSpin="1080"/>
    void Read(const XmlElement& element);

    // Going kinematic or inactive clears the velocities.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);

    // Changes the velocities by what the force does in one fixed step. A kinematic body ignores it.
    void AddForce(Vec2 force) { AddForceAtPosition(force, CenterOfMass()); }
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);

    // The middle of the object's first collider; without one, the object's position.
    Vec2 CenterOfMass() const;

    float gravityScale = 1;
    float mass = 1;
    // Degrees a second. Anything much faster reads as flicker, not as a spin.
    float maxSpin = 1080;

    Vec2 velocity{0};
    float angularVelocity = 0;  // Degrees a second, counter-clockwise.

private:
    // Flight is worked out each frame, not each fixed step, so that it is smooth at any frame rate.
    void OnUpdate() override;
    void OnDisable() override { Halt(); }
    void CopySettingsFrom(const Component& original) override;

    float Inertia() const;
    void Halt();

    bool isKinematic_ = false;
};

}  // namespace platform
