// The dispatchers that deliver a message at once, inside the sender's call. Main thread only. The listener rules are
// in listener_table.h; modules and screens subscribe through `Subscriber::Listen`.
#pragma once

#include "framework/core/dispatch/listener_table.h"
#include "framework/core/singleton/singleton.h"

namespace banyox {

// `Self` is the concrete dispatcher, which has one instance for the whole run.
template <class Self, class Key, class Message>
class BaseDispatcher : public Singleton<Self>, public ListenerTiers<Key, Message> {
public:
    void Dispatch(KeyArg<Key> key, const Message& message = {}) { this->Deliver(key, message); }
    void Clear() { this->ClearListeners(); }
    void Dispose() override {
        Singleton<Self>::Dispose();
        Clear();
    }
};

class AppDispatcher final : public BaseDispatcher<AppDispatcher, MsgId, Payload> {};
class CtrlDispatcher final : public BaseDispatcher<CtrlDispatcher, MsgId, Payload> {};
class UICtrlDispatcher final : public BaseDispatcher<UICtrlDispatcher, MsgId, Payload> {};
class ModelDispatcher final : public BaseDispatcher<ModelDispatcher, MsgId, Payload> {};
class GamePlayDispatcher final : public BaseDispatcher<GamePlayDispatcher, MsgId, Payload> {};

// A dispatcher that an owner creates and keeps for itself.
template <class Key>
class Dispatcher : public Object, public ListenerTiers<Key, Payload> {
public:
    void Dispatch(KeyArg<Key> key, const Payload& payload = {}) { this->Deliver(key, payload); }
    void Clear() { this->ClearListeners(); }
    virtual void Dispose() { Clear(); }
};

}  // namespace banyox
