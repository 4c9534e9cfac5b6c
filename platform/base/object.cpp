/*
 * Gives each object a life slot and delays the deletion of owned ones. A slot is taken on
 * construction and handed back on destruction with its generation raised, which is how handles
 * learn that their object is gone. Owners that let go only queue the object, and
 * `FreeRetiredObjects` later deletes the queue.
 */
#include "platform/base/object.h"

#include <deque>
#include <mutex>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/immortal.h"

namespace platform {
namespace {

// Objects may be made on any thread; a handle is followed only on its object's thread.
struct SlotPool {
    std::mutex mutex;
    // A deque, because growing at the end leaves the slots where they are, and objects and handles
    // keep pointers to them.
    std::deque<detail::LifeSlot> slots;
    detail::LifeSlot* firstFree = nullptr;
};

struct RetiredObjects {
    std::vector<Object*> objects;
    bool isFreeing = false;
};

}  // namespace

Object::Object() {
    auto& pool = Immortal<SlotPool>();
    const std::lock_guard lock(pool.mutex);
    slot_ = pool.firstFree ? std::exchange(pool.firstFree, pool.firstFree->nextFree) : &pool.slots.emplace_back();
}

Object::~Object() {
    auto& pool = Immortal<SlotPool>();
    const std::lock_guard lock(pool.mutex);
    // Runs after the destructors of the subclasses, so handles still count as alive during those.
    // The generation is not reset on reuse, or an old handle would match the next tenant.
    ++slot_->generation;
    slot_->nextFree = std::exchange(pool.firstFree, slot_);
}

void Retire::operator()(Object* object) const {
    auto& retired = Immortal<RetiredObjects>();
    if (retired.isFreeing) {
        delete object;
    } else {
        retired.objects.push_back(object);
    }
}

void FreeRetiredObjects() {
    auto& retired = Immortal<RetiredObjects>();
    if (retired.isFreeing) return;
    retired.isFreeing = true;
    for (Object* object : retired.objects) delete object;
    // The loop above is safe from growth, since objects let go by these destructors are deleted at
    // once and not added to the list.
    retired.objects.clear();
    retired.isFreeing = false;
}

void detail::ThrowDeadHandle(const std::type_info& pointerType, bool wasEverSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // The asterisk.
    throw Error(Format(wasEverSet ? "The {0} has been destroyed" : "There is no {0}", name));
}

void detail::ThrowBadCast(const std::type_info& actual, const std::type_info& wanted) {
    throw CastError(Format("A {0} is not a {1}", TypeName(actual), TypeName(wanted)));
}

}  // namespace platform
