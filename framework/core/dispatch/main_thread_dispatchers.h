// The dispatchers for messages that must not be handled inside the call that raises them. Sending only queues; the
// dispatcher's frame hook delivers until the queue is empty, to whoever listens by then.
#pragma once

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/dispatch/listener_table.h"
#include "framework/core/singleton/singleton_component.h"

namespace banyox {

template <class Self, class Key, class Message>
class BaseMainThreadDispatcher : public SingletonComponent<Self>, public ListenerTiers<Key, Message> {
public:
    std::string_view ParentRootName() const override { return AppObjConst::DispatcherGoName; }

    // A message that nobody listens for is dropped. Another thread may send too; it may not look at the listeners,
    // so what it sends is always queued.
    void Dispatch(KeyArg<Key> key, Message message = {}) {
        if (std::this_thread::get_id() == mainThread_ && !this->HasListener(key)) return;
        const std::lock_guard lock(mutex_);
        queue_.push_back({Key(key), std::move(message)});
    }

    // Delivers now, past the queue.
    void AutoDispatch(KeyArg<Key> key, const Message& message = {}) { this->Deliver(key, message); }

    // Drops the queued messages and the listeners.
    void Clear() {
        {
            const std::lock_guard lock(mutex_);
            queue_.clear();
            next_ = 0;
        }
        this->ClearListeners();
    }

protected:
    // When a sole listener throws, the rest of the queue waits for the next frame.
    void OnUpdate() override {
        while (const auto queued = TakeOldest()) AutoDispatch(queued->currMsgId, queued->currParam);
    }
    void OnDestroy() override {
        SingletonComponent<Self>::OnDestroy();
        this->ClearListeners();
    }

private:
    struct MainThreadMsgClass {
        Key currMsgId;
        Message currParam;
    };

    std::optional<MainThreadMsgClass> TakeOldest() {
        const std::lock_guard lock(mutex_);
        if (next_ < queue_.size()) return std::move(queue_[next_++]);
        queue_.clear();
        next_ = 0;
        return std::nullopt;
    }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;  // Guards the queue only, and is never held during a delivery.
    std::vector<MainThreadMsgClass> queue_;
    size_t next_ = 0;
};

// Carries MainThreadMsg.
class MainThreadDispatcher final : public BaseMainThreadDispatcher<MainThreadDispatcher, MsgId, Payload> {};
// Carries the SDK's callbacks: ChannelRawMsg, and the game's ChannelMsg.
class ChannelDispatcher final : public BaseMainThreadDispatcher<ChannelDispatcher, MsgId, Payload> {};

}  // namespace banyox
