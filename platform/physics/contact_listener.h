// A component that also derives from this hears of the contacts of the colliders on its object.
#pragma once

#include "platform/base/math.h"

namespace platform {

class Collider2D;

// Two solid colliders touch, and at least one of them is dynamic. That one is stopped at the surface.
struct Collision {
    Collider2D& other;
    Vec2 point;
    Vec2 normal;  // Away from the other collider.
};

// Called only in the physics step, never inside a creation or an activation. Contacts that begin in one step are
// reported in the order in which they happened along the way.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace platform
