// Tells listeners of an exception that nothing caught, on the failing thread, just before the process ends.
#pragma once

#include <string_view>

#include "platform/base/callback.h"

namespace platform {

class UncaughtExceptions {
public:
    // Given the exception's message.
    using Listener = Callback<std::string_view>;

    static void AddListener(Listener listener);
    // Once this returns, the listener is not running on any other thread.
    static void RemoveListener(const Listener& listener);
};

}  // namespace platform
