// Announces changes of the player's preferences, keyed by the field's name; there is one dispatcher for each value
// type. A restart does not clear them.
#pragma once

#include <string>

#include "framework/core/dispatch/dispatchers.h"

namespace banyox {

template <class T>
struct ChangeValue {
    T oldValue{};
    T newValue{};
};

template <class T>
class PreferencesDispatcher final : public BaseDispatcher<PreferencesDispatcher<T>, std::string, ChangeValue<T>> {
public:
    // Each change has its own payload, so one made inside a listener leaves the outer change's values alone.
    void Dispatch(std::string_view key, ChangeValue<T> change) { this->Deliver(key, change); }
};

}  // namespace banyox
