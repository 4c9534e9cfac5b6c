// The components that a template can name.
#include <map>

#include "platform/animation/animator.h"
#include "platform/animation/armature.h"
#include "platform/animation/skeleton.h"
#include "platform/assets/template.h"
#include "platform/base/immortal.h"
#include "platform/input/event_system.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

// Maps an element name to the ReadComponent instance that adds that component and lets it read its
// attributes. A row named "object" would never be reached, since Build takes that element for a
// child.
struct ComponentReaders {
    std::map<std::string, ComponentReader, std::less<>> byName{
        {"sprite", &ReadComponent<SpriteRenderer>},
        {"particles", &ReadComponent<ParticleSystem>},
        {"body", &ReadComponent<Body2D>},
        {"box", &ReadComponent<BoxCollider2D>},
        {"circle", &ReadComponent<CircleCollider2D>},
        {"animator", &ReadComponent<Animator>},
        {"armature", &ReadComponent<Armature>},
        {"skeleton", &ReadComponent<Skeleton>},
        {"eventSystem", &ReadComponent<EventSystem>},
        {"inputModule", &ReadComponent<InputModule>},
    };
};

}  // namespace

// Replaces the reader when the name is taken. Readers are looked up while a template is being
// built, so templates already loaded keep what they have.
void RegisterComponentReader(std::string elementName, ComponentReader reader) {
    Immortal<ComponentReaders>().byName[std::move(elementName)] = reader;
}

// Has no fallback, unlike LoaderOfKind: null lets AddComponent fail on the element itself.
ComponentReader FindComponentReader(std::string_view elementName) {
    const auto& readers = Immortal<ComponentReaders>().byName;
    const auto found = readers.find(elementName);
    return found == readers.end() ? nullptr : found->second;
}

}  // namespace platform
