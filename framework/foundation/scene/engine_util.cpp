#include "framework/foundation/scene/engine_util.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/time.h"
#include "platform/scene/engine.h"

namespace banyox::EngineUtil {
namespace {

// Not a routine of the doomed object, which would stop when that is deactivated.
class DelayedDestruction final : public Object {
public:
    DelayedDestruction() {
        platform::Engine::Join(platform::FramePhase::LateUpdate, Bind(this, &DelayedDestruction::Run));
    }

    void Add(Action destroy, float delay) {
        pending_.push_back({platform::Time::PreciseNow() + delay, std::move(destroy)});
    }

private:
    struct Pending {
        double dueTime;
        Action destroy;
    };

    // Destroying only marks, so no hook can change the list meanwhile.
    void Run() {
        std::erase_if(pending_, [](const Pending& each) {
            const bool isDue = platform::Time::PreciseNow() >= each.dueTime;
            if (isDue) each.destroy();
            return isDue;
        });
    }

    std::vector<Pending> pending_;
};

template <class T>
void DestroyIfAlive(Handle<T> target, float delay) {
    if (!target || target->IsDestroyed()) return;
    if (delay <= 0) return target->Destroy();
    platform::Service<DelayedDestruction>().Add(Bind(target.Get(), &T::Destroy), delay);
}

}  // namespace

void Destroy(Handle<SceneObject> object, float delay) { DestroyIfAlive(object, delay); }
void Destroy(Handle<Component> component, float delay) { DestroyIfAlive(component, delay); }

SceneObject* RecursionFind(SceneObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (const Owned<SceneObject>& child : object.Children()) {
        if (SceneObject* match = RecursionFind(*child, name)) return match;
    }
    return nullptr;
}

void RecursionFindTransforms(const std::vector<std::string>& names, SceneObject& object,
                             std::vector<Handle<SceneObject>>& found) {
    if (std::ranges::count(names, object.Name()) > 0) found.emplace_back(object);
    for (const Owned<SceneObject>& child : object.Children()) {
        if (found.size() == names.size()) return;
        RecursionFindTransforms(names, *child, found);
    }
}

void ForceCrash() { std::abort(); }

}  // namespace banyox::EngineUtil
