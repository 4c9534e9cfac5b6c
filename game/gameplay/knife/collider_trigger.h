// Hands the contacts of its object's colliders to plain callbacks.
#pragma once

#include "platform/base/prelude.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace tarvok {

// Turns the engine's contact overrides into slots that another class can fill, as `Knife` does
// with the trigger-enter slot when it is created. An override passes its argument straight on,
// with no filter by tag or state, so the bound handler must decide which contacts count.
class ColliderTrigger final : public Component, public platform::ContactListener {
public:
    using Collider2D = platform::Collider2D;
    using Collision = platform::Collision;

    Callback<Collider2D&> TriggerEnterAction;
    Callback<Collider2D&> TriggerExitAction;
    Callback<Collider2D&> TriggerStayAction;
    // The collision slots receive the whole collision record, where the trigger slots above
    // receive just the other collider.
    Callback<const Collision&> CollisionEnterAction;
    Callback<const Collision&> CollisionStayAction;
    Callback<const Collision&> CollisionExitAction;

private:
    void OnTriggerEnter(Collider2D& other) override { TriggerEnterAction(other); }
    void OnTriggerExit(Collider2D& other) override { TriggerExitAction(other); }
    void OnTriggerStay(Collider2D& other) override { TriggerStayAction(other); }
    void OnCollisionEnter(const Collision& collision) override { CollisionEnterAction(collision); }
    void OnCollisionStay(const Collision& collision) override { CollisionStayAction(collision); }
    void OnCollisionExit(const Collision& collision) override { CollisionExitAction(collision); }
};

}  // namespace tarvok
