// The listener rules that every dispatcher shares.
//
// Listeners run in the order they were added; one added twice runs twice. Adding or removing during a delivery does
// not change who that delivery calls. A sole listener's exception reaches the sender; among several, each one's is
// logged and the rest still run. Delivering allocates nothing in the steady state.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/messages/msg_id.h"
#include "framework/core/pool/collection_pools.h"
#include "platform/base/prelude.h"

namespace banyox {

// How a key is passed: text by view, anything else by value.
template <class Key>
using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

// One list of listeners for each key. A key is present only while it has a listener.
template <class Key, class Listener>
class ListenerTable {
public:
    using List = std::vector<Listener>;

    void Add(KeyArg<Key> key, Listener listener) {
        auto& list = lists_[key];
        if (!list) list = Pool::Borrow();
        std::erase_if(*list, [](const Listener& each) { return !each.IsAlive(); });
        list->push_back(std::move(listener));
    }

    // Removes the first equal listener, if there is one.
    void Remove(KeyArg<Key> key, const Listener& listener) {
        auto* found = lists_.Find(key);
        if (!found) return;
        List& list = **found;
        if (const auto place = std::ranges::find(list, listener); place != list.end()) list.erase(place);
        if (list.empty()) Drop(key);
    }

    void Drop(KeyArg<Key> key) { lists_.erase(key); }
    void Clear() { lists_.clear(); }

    // Null when the key has no listener.
    const List* Find(KeyArg<Key> key) const {
        const auto* found = lists_.Find(key);
        return found ? found->get() : nullptr;
    }

    template <class Message>
    void InvokeMethods(KeyArg<Key> key, Message& message) const {
        const List* list = Find(key);
        if (!list) return;
        if (list->size() == 1) {
            const Listener sole = list->front();
            sole(message);
            return;
        }
        const auto copy = Pool::Borrow();
        *copy = *list;
        for (const Listener& listener : *copy) Guarded("a message listener", [&] { listener(message); });
    }

private:
    using Pool = ListPool<Listener>;

    OrderedMap<Key, typename Pool::Lease> lists_;
};

// The tiers in the order they are delivered. A key's once listeners are all dropped after each delivery of it.
enum class Tier { Priority, Normal, Once };

// A dispatcher's three tiers of listeners. A listener may also take no argument at all.
template <class KeyType, class Message>
class ListenerTiers {
public:
    using Key = KeyType;
    using OnEvent = Callback<const Message&>;

    void AddListener(KeyArg<Key> key, OnEvent listener, Tier tier = Tier::Normal);
    void AddPriorityListener(KeyArg<Key> key, OnEvent listener) {
        AddListener(key, std::move(listener), Tier::Priority);
    }
    void AddOnceListener(KeyArg<Key> key, OnEvent listener) { AddListener(key, std::move(listener), Tier::Once); }

    void RemoveListener(KeyArg<Key> key, const OnEvent& listener, Tier tier = Tier::Normal);
    void RemovePriorityListener(KeyArg<Key> key, const OnEvent& listener) {
        RemoveListener(key, listener, Tier::Priority);
    }
    void RemoveOnceListener(KeyArg<Key> key, const OnEvent& listener) { RemoveListener(key, listener, Tier::Once); }

    bool HasListener(KeyArg<Key> key) const;

protected:
    ListenerTiers();
    ~ListenerTiers();

    void Deliver(KeyArg<Key> key, const Message& message);
    void ClearListeners();

private:
    using Table = ListenerTable<Key, OnEvent>;
    Table& TableOf(Tier tier) { return tiers_[static_cast<size_t>(tier)]; }

    std::array<Table, 3> tiers_;
};

template <class KeyType, class Message>
ListenerTiers<KeyType, Message>::ListenerTiers() = default;

template <class KeyType, class Message>
ListenerTiers<KeyType, Message>::~ListenerTiers() = default;

template <class KeyType, class Message>
void ListenerTiers<KeyType, Message>::AddListener(KeyArg<Key> key, OnEvent listener, Tier tier) {
    TableOf(tier).Add(key, std::move(listener));
}

template <class KeyType, class Message>
void ListenerTiers<KeyType, Message>::RemoveListener(KeyArg<Key> key, const OnEvent& listener, Tier tier) {
    TableOf(tier).Remove(key, listener);
}

template <class KeyType, class Message>
bool ListenerTiers<KeyType, Message>::HasListener(KeyArg<Key> key) const {
    return std::ranges::any_of(tiers_, [&](const Table& table) { return table.Find(key) != nullptr; });
}

template <class KeyType, class Message>
void ListenerTiers<KeyType, Message>::Deliver(KeyArg<Key> key, const Message& message) {
    for (const Table& table : tiers_) table.InvokeMethods(key, message);
    TableOf(Tier::Once).Drop(key);
}

template <class KeyType, class Message>
void ListenerTiers<KeyType, Message>::ClearListeners() {
    for (Table& table : tiers_) table.Clear();
}

// Nearly every file uses this one, so it is compiled once.
extern template class ListenerTiers<MsgId, Payload>;

}  // namespace banyox
