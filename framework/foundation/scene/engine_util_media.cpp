// The part of EngineUtil that deals with renderers and sound.
#include "framework/foundation/scene/engine_util.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite_renderer.h"

namespace banyox::EngineUtil {
namespace {

template <class Visitor>
void ForEachRenderer(SceneObject& root, Visitor visit) {
    ForEachInHierarchy(root, [&](SceneObject& object) {
        for (const Owned<Component>& component : object.Components()) {
            if (auto* renderer = dynamic_cast<platform::Renderer*>(component.get())) visit(*renderer);
        }
    });
}

}  // namespace

void SetSortingOrder(SceneObject& object, int order) {
    ForEachRenderer(object, [order](platform::Renderer& renderer) { renderer.sortingOrder = order; });
}

void SetSortingLayer(SceneObject& object, std::string_view layerName) {
    ForEachRenderer(object, [layerName](platform::Renderer& renderer) { renderer.SetSortingLayer(layerName); });
}

platform::SpriteRenderer& CreateSpriteSceneObject(std::shared_ptr<platform::Sprite> sprite, int order) {
    if (!sprite) throw Error("There is no sprite to make a scene object of");
    auto& renderer = SceneObject::Create(sprite->Name()).AddComponent<platform::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

float GetAduioTrackTime(const platform::AudioSource& source) {
    if (!source.Clip()) return 0;
    return static_cast<float>(source.TimeSamples()) / static_cast<float>(source.Clip()->Frequency());
}

}  // namespace banyox::EngineUtil
