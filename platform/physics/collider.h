// Shapes that take part in contacts and hit tests. A shape follows its object's world pose and scale.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

struct XmlElement;

// A shape in world units, relative to its object's position and rotation: a box, or with no size a circle.
struct ColliderShape {
    Vec2 center{0};
    Vec2 halfSize{0};
    float radius = 0;
};

// Two colliders meet when at least one of them has a `Body2D` on its object or above it, and they don't share it.
// A collider is swept from where it was at the last physics step; to move one without that, deactivate it meanwhile.
class Collider2D : public Component {
public:
    virtual ColliderShape Shape() const = 0;
    bool Contains(Vec2 worldPoint) const;

    Vec2 offset{0};
    // A trigger reports what it meets and blocks nothing.
    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CopySettingsFrom(const Component& original) override;
    void ReadCommon(const XmlElement& element);
};

class BoxCollider2D final : public Collider2D {
public:
    // <box size="w h" offset="x y" trigger="true"/>
    void Read(const XmlElement& element);
    ColliderShape Shape() const override;

    Vec2 size{1};

private:
    void CopySettingsFrom(const Component& original) override;
};

class CircleCollider2D final : public Collider2D {
public:
    // <circle radius="r" offset="x y" trigger="true"/>
    void Read(const XmlElement& element);
    ColliderShape Shape() const override;

    float radius = 0.5f;

private:
    void CopySettingsFrom(const Component& original) override;
};

// A solid box for hit tests only; it makes no contacts.
class BoxCollider3D final : public Component {
public:
    // Whether a ray along the z axis through the point hits it.
    bool Contains(Vec2 worldPoint) const;

    Vec3 center{0};
    Vec3 size{1};

private:
    void CopySettingsFrom(const Component& original) override;
};

// Whether one of the object's own active, enabled colliders of that kind covers the point.
bool Collider2DCovers(const SceneObject& object, Vec2 worldPoint);
bool Collider3DCovers(const SceneObject& object, Vec2 worldPoint);

}  // namespace platform
