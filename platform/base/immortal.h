// Process-wide state that is made on first use and never destroyed, so that it is safe to reach while exiting.
#pragma once

namespace platform {

template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace platform
