// A value that tells a handler when it changes.
#pragma once

#include <string>
#include <utility>

#include "platform/base/prelude.h"

namespace banyox {

template <class T>
class BindableProperty {
public:
    // Given the old value and the new one.
    using ValueChangedHandler = Callback<const T&, const T&>;

    explicit BindableProperty(T value = T(), ValueChangedHandler handler = nullptr)
        : onValueChanged(std::move(handler)), value_(std::move(value)) {}

    const T& Value() const { return value_; }
    // Assigning a different value calls the handler; `SetValue` never does.
    BindableProperty& operator=(const T& value) {
        if (value == value_) return *this;
        const T old = std::exchange(value_, value);
        onValueChanged(old, value);
        return *this;
    }
    void SetValue(T value) { value_ = std::move(value); }
    // Pushes the current value to the handler again, as both old and new.
    void UpdateCurrValue() const { onValueChanged(value_, value_); }

    // "null" for an empty optional or pointer.
    std::string ToString() const {
        if constexpr (requires { *value_; }) {
            return value_ ? ToText(*value_) : "null";
        } else {
            return ToText(value_);
        }
    }

    ValueChangedHandler onValueChanged;

private:
    T value_;
};

}  // namespace banyox
