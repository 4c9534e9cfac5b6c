// The service that finds contacts between the enabled colliders, once per fixed step. Internal to platform/physics/.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/shape_queries.h"

namespace platform {

class PhysicsWorld final : public Object {
public:
    PhysicsWorld();

    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);

private:
    // A collider from its enabling to its disabling. Enabled again, it is a new member with no past.
    struct Member {
        uint64_t id;
        Handle<Collider2D> collider;
        Handle<Body2D> body{};
        SweptShape swept{};
        bool hasPose = false;
    };

    enum class Stage { Enter, Stay, Exit };

    struct Contact {
        std::pair<uint64_t, uint64_t> members;
        Handle<Collider2D> a, b;
        bool isTrigger = true;
        Stage stage = Stage::Enter;
        float time = 0;  // Within the step.
        Overlap overlap{};
    };

    void NoteStartingPoses();
    void Step();
    void Sweep(Member& member);
    void UpdateOldContacts();
    void FindNewContacts();
    void Report(Contact& contact);
    void Separate(const Contact& contact);
    const Member* FindMember(uint64_t id) const;

    static void Tell(const Contact& contact, Collider2D& self, Collider2D& other, Vec2 normal);

    std::vector<Member> members_;  // By id.
    std::vector<Contact> contacts_;
    uint64_t lastId_ = 0;
};

}  // namespace platform
