// A shared part of a message that the server may have left out. Test it like a pointer; following an absent one throws
// an error that names it, so an incomplete answer can never crash the game.
#pragma once

#include <memory>

#include "platform/base/prelude.h"

namespace tarvok {

template <class T>
class Nullable : public std::shared_ptr<T> {
public:
    Nullable() = default;
    Nullable(std::nullptr_t) {}
    Nullable(std::shared_ptr<T> record) : std::shared_ptr<T>(std::move(record)) {}

    // Replaces the record with a new one.
    T& emplace(T record = {}) { return *(*this = std::make_shared<T>(std::move(record))); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw Error("The record " + platform::TypeName<T>() + " is absent");
        return *this->get();
    }
};

}  // namespace tarvok
