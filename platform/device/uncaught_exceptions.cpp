/*
 * Takes over the runtime's terminate handler to pass the message of an uncaught exception to the
 * listeners, then calls the handler it replaced. The takeover happens as the Watch is built. One
 * mutex guards both the list and the calls, which is why removal waits for a listener running on
 * another thread.
 */
#include "platform/device/uncaught_exceptions.h"

#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>

#include "platform/base/error.h"
#include "platform/base/event.h"
#include "platform/base/immortal.h"

namespace platform {
namespace {

[[noreturn]] void OnTerminate();

struct Watch {
    // Recursive, so that a listener may add or remove listeners on the thread that is calling it.
    std::recursive_mutex mutex;
    Event<std::string_view> listeners;
    std::terminate_handler previous = std::set_terminate(OnTerminate);
};

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An exception of an unknown type";
    }
}

void OnTerminate() {
    Watch& watch = Immortal<Watch>();
    if (const std::exception_ptr exception = std::current_exception()) {
        const std::lock_guard lock(watch.mutex);
        Guarded("a listener to uncaught exceptions", [&] { watch.listeners(MessageOf(exception)); });
    }
    watch.previous();
    std::abort();
}

}  // namespace

void UncaughtExceptions::AddListener(Listener listener) {
    Watch& watch = Immortal<Watch>();
    const std::lock_guard lock(watch.mutex);
    watch.listeners.Add(std::move(listener));
}

void UncaughtExceptions::RemoveListener(const Listener& listener) {
    Watch& watch = Immortal<Watch>();
    const std::lock_guard lock(watch.mutex);
    watch.listeners.Remove(listener);
}

}  // namespace platform
