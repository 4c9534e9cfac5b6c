/*
 * Keeps a pool of tween nodes and advances the ones in use once a frame, in the Tweens phase. Take
 * moves a node from the free list to the used one, and RecycleEnded moves it back once it, or the
 * outermost sequence around it, is killed. The nodes live in a deque, so growing the pool leaves
 * the pointers in both lists valid.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr size_t kSmallestPool = 64;

// A killed step stays linked, and so in use, for as long as its outermost sequence.
bool HasEnded(const TweenNode* node) {
    while (node->sequence) node = node->sequence;
    return node->isKilled;
}

}  // namespace

TweenRunner::TweenRunner() { Engine::Join(FramePhase::Tweens, Bind(this, &TweenRunner::Update)); }

void TweenRunner::Reserve(size_t count) {
    used_.reserve(count);
    free_.reserve(count);
    while (pool_.size() < count) free_.push_back(&pool_.emplace_back());
}

TweenNode& TweenRunner::Take(TweenState::Kind kind, float seconds) {
    if (free_.empty()) Reserve(std::max(kSmallestPool, 2 * pool_.size()));
    TweenNode& node = *used_.emplace_back(free_.back());
    free_.pop_back();
    node.kind = kind;
    node.duration = std::max(0.f, seconds);
    return node;
}

void TweenRunner::Update() {
    // What a callback makes now starts in the next frame.
    for (size_t i = 0, count = used_.size(); i < count; ++i) {
        TweenNode& node = *used_[i];
        if (!node.sequence && !node.isKilled) node.Advance(node.isUnscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    RecycleEnded();
}

void TweenRunner::RecycleEnded() {
    const size_t firstEnded = free_.size();
    std::erase_if(used_, [this](TweenNode* node) {
        if (!HasEnded(node)) return false;
        free_.push_back(node);
        return true;
    });
    // Nodes are reset only after the whole list is filtered, since HasEnded still follows a step's
    // links to its sequence.
    for (size_t i = firstEnded; i < free_.size(); ++i) {
        ++free_[i]->generation;
        static_cast<TweenState&>(*free_[i]) = {};
    }
}

}  // namespace platform
