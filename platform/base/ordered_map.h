// A map that keeps its entries in the order they were added, for wherever that order is behaviour.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/format.h"

namespace platform {

// Finding is constant time, erasing linear. Adding and erasing invalidate iterators and references.
template <class Key, class Value>
class OrderedMap {
    // Text keys are looked up through a view, so finding one builds no string.
    static constexpr bool kHasTextKeys = std::is_same_v<Key, std::string>;
    using KeyView = std::conditional_t<kHasTextKeys, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // A key listed twice keeps its first place and takes its last value.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // Null when absent.
    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(KeyView key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &entries_[found->second].second;
    }
    bool contains(KeyView key) const { return positions_.contains(key); }

    // Throws an error that names the missing key.
    Value& at(KeyView key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(KeyView key) const {
        if (const Value* value = Find(key)) return *value;
        // The key is named only where its type can be formatted; other types get the plain message
        // below.
        if constexpr (std::is_constructible_v<FormatArg, KeyView>) throw Error(Format("No entry for the key {0}", key));
        throw Error("No entry for the key");
    }

    // A key that is already there keeps its place.
    Value& operator[](KeyView key) {
        if (Value* value = Find(key)) return *value;
        // The present size is the index that the entry added next will have.
        positions_.emplace(key, entries_.size());
        return entries_.emplace_back(Key(key), Value()).second;
    }

    // Gives false when the key is absent. The rest close the gap, which keeps their order.
    bool erase(KeyView key) {
        const auto found = positions_.find(key);
        if (found == positions_.end()) return false;
        const size_t position = found->second;
        positions_.erase(found);
        entries_.erase(entries_.begin() + position);
        // Every later entry has moved down by one. After erasing position 1 of 0, 1 and 2, the
        // comparison gives 1 for the last, which becomes 1, and 0 for the first, which stays.
        for (auto& entry : positions_) entry.second -= entry.second > position;
        return true;
    }
    void clear() {
        positions_.clear();
        entries_.clear();
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Entries can be changed through this iterator, but the key must not be: the index would still
    // hold the old one.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // Order counts: the same pairs added in another order compare unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    // The transparent mark, together with `std::equal_to<>`, lets the index be searched by view.
    // This works because a string and a view of the same text have the same hash.
    struct Hash : std::hash<KeyView> {
        using is_transparent = void;
    };

    // Holds the order and the values, while `positions_` maps each key to its index here. Whatever
    // adds, removes or moves entries must update both.
    std::vector<value_type> entries_;
    std::unordered_map<Key, size_t, Hash, std::equal_to<>> positions_;
};

}  // namespace platform
