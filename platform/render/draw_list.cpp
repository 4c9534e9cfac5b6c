/*
 * Collects the active, enabled renderers of object trees with their sorting keys, parents before
 * children, so that Sort can put them in drawing order.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace platform {

DrawList::DrawList() {
    constexpr size_t kUsualRenderers = 512;
    entries_.reserve(kUsualRenderers);
}

void DrawList::AddTree(const SceneObject& root, bool isGuest) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!root.IsActiveInHierarchy() || (!isGuest && root.FindComponent<CanvasGuest>())) return;
    for (const Owned<Component>& component : root.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        // The running count records the entry's place in the walk, since std::sort alone does not
        // keep the order of equals.
        entries_.push_back({renderer->SortingLayer(), renderer->sortingOrder, renderer->RenderQueue(),
                            -root.Position().z, static_cast<int>(entries_.size()), renderer});
    }
    for (const Owned<SceneObject>& child : root.Children()) AddTree(*child, false);
}

void DrawList::Sort() { std::sort(entries_.begin(), entries_.end()); }

}  // namespace platform
