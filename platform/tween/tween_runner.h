// The service that pools the tweens and advances them once a frame. Internal to platform/tween/.
#pragma once

#include <deque>
#include <vector>

#include "platform/tween/tween_node.h"

namespace platform {

class TweenRunner final : public Object {
public:
    TweenRunner();

    void Reserve(size_t count);
    TweenNode& Take(TweenState::Kind kind, float seconds);
    // Every node in use, steps and killed ones included, oldest first.
    const std::vector<TweenNode*>& Nodes() const { return used_; }

private:
    void Update();
    void RecycleEnded();

    std::deque<TweenNode> pool_;
    std::vector<TweenNode*> used_;
    std::vector<TweenNode*> free_;
};

}  // namespace platform
