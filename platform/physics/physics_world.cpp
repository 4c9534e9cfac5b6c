/*
 * Tracks enabled colliders as members and turns their movement into contacts that begin, last and
 * end. Each step first sweeps the members from their last pose to the present one, then rechecks
 * known contacts, then looks for new ones, and only then reports. Reporting pushes solid bodies
 * apart before it calls the listeners on both objects. Since listeners may enable or disable
 * colliders, members_ can change during reporting, and members are looked up again by id. That
 * look-up relies on members_ staying sorted by id.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <tuple>

#include "platform/base/error.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr size_t kUsualMembers = 64;
constexpr size_t kUsualContacts = 512;
// Solid colliders are left overlapping by this much, so that a resting contact lasts.
constexpr float kRestingDepth = 0.005f;

ShapePose PoseOf(const Collider2D& collider) { return {collider.Owner().Position(), collider.Owner().Rotation()}; }

// The nearest body wins, starting with the collider's own object, so colliders below one body form
// a single compound. Null means that nothing above carries one.
Body2D* BodyOf(const Collider2D& collider) {
    for (const SceneObject* object = &collider.Owner(); object; object = object->Parent()) {
        if (Body2D* body = object->FindComponent<Body2D>()) return body;
    }
    return nullptr;
}

bool IsDynamic(const Handle<Body2D>& body) { return body && !body->IsKinematic(); }

void PushOut(Body2D& body, Vec2 direction, float distance) {
    body.Owner().SetPosition(body.Owner().Position() + Vec3(direction * distance, 0));
    // Only the part of the velocity that runs into the surface is removed. With velocity (3, -4)
    // and direction (0, 1) the dot product is -4 and (3, 0) remains; a body already moving away
    // keeps its velocity.
    body.velocity -= direction * std::min(0.f, glm::dot(body.velocity, direction));
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    members_.reserve(kUsualMembers);
    contacts_.reserve(kUsualContacts);
    Engine::Join(FramePhase::Physics, Bind(this, &PhysicsWorld::Step));
    Engine::Join(FramePhase::Routines, Bind(this, &PhysicsWorld::NoteStartingPoses));
}

// Ids only grow and go to the end, which keeps members_ sorted for FindMember's binary search.
void PhysicsWorld::Add(Collider2D& collider) { members_.push_back({.id = ++lastId_, .collider = collider}); }

// Contacts of the removed member stay for now; the next UpdateOldContacts fails to find it and
// ends them.
void PhysicsWorld::Remove(const Collider2D& collider) {
    std::erase_if(members_, [&collider](const Member& member) { return member.collider == &collider; });
}

// Not on enabling, since objects are put in place after that; but before the tweens can first move them.
void PhysicsWorld::NoteStartingPoses() {
    for (Member& member : members_) {
        // Only the first call for a member records a pose. It goes into `to`, which the next Sweep
        // makes the start of the path.
        if (!std::exchange(member.hasPose, true)) member.swept.to = PoseOf(*member.collider);
    }
}

void PhysicsWorld::Step() {
    // Catches colliders enabled since the Routines phase, which would otherwise be swept from the
    // origin.
    NoteStartingPoses();
    for (Member& member : members_) Sweep(member);
    UpdateOldContacts();
    FindNewContacts();

    // Ids break ties, so that contacts at the same time are reported in a fixed order.
    std::ranges::sort(contacts_, {}, [](const Contact& contact) { return std::tuple(contact.time, contact.members); });
    // Listeners can change members_ here, but Add and Remove leave contacts_ alone, so this loop
    // stays valid.
    for (Contact& contact : contacts_) Report(contact);
    std::erase_if(contacts_, [](const Contact& contact) { return contact.stage == Stage::Exit; });
}

void PhysicsWorld::Sweep(Member& member) {
    // Looked up afresh each step, since the object may have been given another parent or body.
    member.body = BodyOf(*member.collider);
    // The right side is built in full before it is assigned, so `from` receives the previous `to`.
    member.swept = {.shape = member.collider->Shape(), .from = member.swept.to, .to = PoseOf(*member.collider)};
}

void PhysicsWorld::UpdateOldContacts() {
    for (Contact& contact : contacts_) {
        const Member* a = FindMember(contact.members.first);
        const Member* b = FindMember(contact.members.second);
        const std::optional<Overlap> overlap = a && b ? FindOverlap(a->swept, b->swept) : std::nullopt;
        contact.stage = overlap ? Stage::Stay : Stage::Exit;
        // An ending contact keeps its last known point and normal, as there is no overlap left to
        // measure.
        contact.overlap = overlap.value_or(contact.overlap);
        contact.time = -1;  // Ahead of everything that begins in this step.
    }
}

void PhysicsWorld::FindNewContacts() {
    // Sorted by their members for the look-up below.
    std::ranges::sort(contacts_, {}, &Contact::members);
    const auto oldCount = std::ssize(contacts_);

    for (auto a = members_.begin(); a != members_.end(); ++a) {
        for (auto b = a + 1; b != members_.end(); ++b) {
            const bool isTrigger = a->collider->isTrigger || b->collider->isTrigger;
            // Equal bodies also covers two colliders without any, as both handles are then null.
            // Solid pairs need a dynamic side, because nothing else can be pushed.
            if (a->body == b->body || !(isTrigger || IsDynamic(a->body) || IsDynamic(b->body))) continue;

            const std::pair ids(a->id, b->id);
            // Only the old, sorted front part is searched; new contacts are appended behind it
            // unsorted. The iterators are taken anew each time because push_back may move the
            // storage. The earlier member comes first in ids, as it did when the contact was
            // stored.
            if (std::ranges::binary_search(contacts_.begin(), contacts_.begin() + oldCount, ids, {}, &Contact::members))
                continue;
            const std::optional<float> time = FindFirstTouch(a->swept, b->swept);
            if (!time) continue;

            // A trigger crossed and left within one step still begins a contact, with an empty
            // overlap, and ends it in the next step unless the two overlap by then.
            const Overlap overlap = FindOverlap(a->swept, b->swept).value_or(Overlap{});
            contacts_.push_back({ids, a->collider, b->collider, isTrigger, Stage::Enter, *time, overlap});
        }
    }
}

// An earlier report of this step may have deactivated either side.
void PhysicsWorld::Report(Contact& contact) {
    if (!contact.a || !contact.b) return;
    if (contact.stage != Stage::Exit) {
        if (!FindMember(contact.members.first) || !FindMember(contact.members.second)) {
            // A contact whose beginning nobody heard of is dropped without an end.
            if (contact.stage == Stage::Enter) contact.stage = Stage::Exit;
            return;
        }
        // Comes before the listeners, so that they see the corrected positions and velocities.
        if (!contact.isTrigger) Separate(contact);
    }
    // The overlap's normal points from a to b, while each listener expects one pointing away from
    // the other collider.
    Tell(contact, *contact.a, *contact.b, -contact.overlap.normal);
    Tell(contact, *contact.b, *contact.a, contact.overlap.normal);
}

// Report has made sure that both members exist. A depth of 0.105 leaves 0.1 to correct: two
// dynamic bodies move 0.05 each, a single one moves the whole 0.1.
void PhysicsWorld::Separate(const Contact& contact) {
    const Handle<Body2D> a = FindMember(contact.members.first)->body;
    const Handle<Body2D> b = FindMember(contact.members.second)->body;
    const float share = IsDynamic(a) && IsDynamic(b) ? 0.5f : 1;
    const float distance = std::max(0.f, contact.overlap.depth - kRestingDepth) * share;
    if (IsDynamic(a)) PushOut(*a, -contact.overlap.normal, distance);
    if (IsDynamic(b)) PushOut(*b, contact.overlap.normal, distance);
}

// The pointer holds only until the next Add or Remove, which may shift the members.
const PhysicsWorld::Member* PhysicsWorld::FindMember(uint64_t id) const {
    const auto found = std::ranges::lower_bound(members_, id, {}, &Member::id);
    return found != members_.end() && found->id == id ? &*found : nullptr;
}

void PhysicsWorld::Tell(const Contact& contact, Collider2D& self, Collider2D& other, Vec2 normal) {
    // Both in the order of `Stage`.
    using Listener = ContactListener;
    static constexpr std::array kTriggerHooks = {&Listener::OnTriggerEnter, &Listener::OnTriggerStay,
                                                 &Listener::OnTriggerExit};
    static constexpr std::array kCollisionHooks = {&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                                   &Listener::OnCollisionExit};
    const auto stage = static_cast<size_t>(contact.stage);

    // By index: a listener may add components.
    const std::vector<Owned<Component>>& components = self.Owner().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<Listener*>(components[i].get());
        // Checked just before each call, since an earlier listener may have disabled this one.
        if (!listener || !components[i]->IsActiveAndEnabled()) continue;
        Guarded("a contact listener", [&] {
            if (contact.isTrigger) return (listener->*kTriggerHooks[stage])(other);
            (listener->*kCollisionHooks[stage])({other, contact.overlap.point, normal});
        });
    }
}

}  // namespace platform
