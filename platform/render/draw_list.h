// The renderers that one camera, or one object hosted by the UI, is about to draw, in their order.
#pragma once

#include <vector>

namespace platform {

class Renderer;
class SceneObject;

class DrawList {
public:
    DrawList();

    void Clear() { entries_.clear(); }
    // The enabled renderers of a tree. Subtrees that the UI hosts are left out, unless `root` is that guest.
    void AddTree(const SceneObject& root, bool isGuest);
    void Sort();

    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const Entry& entry : entries_) visit(*entry.renderer);
    }

private:
    struct Entry {
        int layer, order, queue;
        float nearness;
        int sequence;
        Renderer* renderer;

        auto operator<=>(const Entry&) const = default;
    };

    std::vector<Entry> entries_;
};

}  // namespace platform
