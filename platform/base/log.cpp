/*
 * Passes log lines to stderr and to listeners through one process-wide Sink. A single lock covers
 * printing and notifying, so lines from several threads do not mix.
 */
#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/base/event.h"
#include "platform/base/immortal.h"

namespace platform {
namespace {

struct Sink {
    // Recursive, because a listener may log or change the listeners on the thread that already
    // holds the lock.
    std::recursive_mutex mutex;
    Event<const LogLine&> listeners;
    // Atomic, because both switches are set, and this one is also read, without the lock.
    std::atomic<bool> isEnabled = true;
    std::atomic<bool> isVerbose = false;
    bool isNotifying = false;
};

void Print(const LogLine& line) {
    const char* label = line.IsFailure() ? "error" : line.kind == LogKind::Warning ? "warning" : "info";
    // The precision bounds the text, since a string_view need not end in a null character.
    std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(line.text.size()), line.text.data());
    if (!line.trace.empty())
        std::fprintf(stderr, "    in %.*s\n", static_cast<int>(line.trace.size()), line.trace.data());
}

}  // namespace

void Log::Write(LogKind kind, std::string_view text, std::string_view trace) noexcept {
    auto& sink = Immortal<Sink>();
    if (!sink.isEnabled) return;
    const std::lock_guard lock(sink.mutex);
    const LogLine line{kind, text, trace};
    if (line.IsFailure() || sink.isVerbose) Print(line);

    // A listener that logs would otherwise hear itself for ever.
    if (std::exchange(sink.isNotifying, true)) return;
    try {
        sink.listeners(line);
    } catch (const std::exception& error) {
        // Printed directly, because Write would not throw but would re-enter the log. Catching
        // here also lets the flag be cleared, or listeners would stay silent from then on.
        Print({LogKind::Exception, error.what(), "a log listener"});
    }
    sink.isNotifying = false;
}

void Log::SetEnabled(bool isEnabled) { Immortal<Sink>().isEnabled = isEnabled; }
bool Log::IsEnabled() { return Immortal<Sink>().isEnabled; }
void Log::SetVerbose(bool isVerbose) { Immortal<Sink>().isVerbose = isVerbose; }

void Log::AddListener(Listener listener) {
    auto& sink = Immortal<Sink>();
    const std::lock_guard lock(sink.mutex);
    sink.listeners.Add(std::move(listener));
}

void Log::RemoveListener(const Listener& listener) {
    auto& sink = Immortal<Sink>();
    const std::lock_guard lock(sink.mutex);
    sink.listeners.Remove(listener);
}

}  // namespace platform
