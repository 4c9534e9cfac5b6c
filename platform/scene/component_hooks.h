// The guard around every component hook. Only for this folder's sources.
#pragma once

#include "platform/base/error.h"
#include "platform/scene/component.h"

namespace platform {

template <class... Args>
void Component::CallHook(void (Component::*hook)(Args...), Args... args) {
    try {
        (this->*hook)(args...);
    } catch (...) {
        LogCurrentException(TypeName(typeid(*this)));
    }
}

}  // namespace platform
