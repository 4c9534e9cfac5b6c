/*
 * Buffers log lines between the threads that write them and the one that shows them.
 * `OnLogHandler` queues a line under the mutex, and `Drain` empties the queue in one exchange.
 */
#include "framework/foundation/diagnostics/log_collector.h"

#include "framework/foundation/time/date_time.h"

namespace banyox {

using platform::LogKind;

const char* LogData::Type() const {
    if (kind == LogKind::Info) return "Info";
    if (kind == LogKind::Warning) return "Warning";
    // Exceptions have no name of their own here and also read "Error".
    return kind == LogKind::Assert ? "Fatal" : "Error";
}

Color LogData::TextColor() const {
    if (kind == LogKind::Info) return Color::White();
    return kind == LogKind::Warning ? Color{1, 1, 0, 1} : Color{1, 0, 0, 1};
}

void LogCollector::Drain(const std::function<void(LogData&)>& take) {
    std::unique_lock lock(mutex_);
    if (lines_.empty()) return;
    std::deque<LogData> lines = std::exchange(lines_, {});
    // Unlocked before the callbacks run, so a `take` that logs does not deadlock; its line waits
    // for the next call.
    lock.unlock();
    for (LogData& line : lines) take(line);
}

void LogCollector::OnLogHandler(const platform::LogLine& line) {
    LogData data{line.kind, DateTime::Now().ToString("HH:mm:ss"), std::string(line.text), std::string(line.trace)};
    const std::scoped_lock lock(mutex_);
    if (lines_.size() == capacity_) lines_.pop_front();
    lines_.push_back(std::move(data));
}

}  // namespace banyox
