// Keeps log lines for an on-screen tool. They may be written on any thread; the main thread takes them.
#pragma once

#include <deque>
#include <mutex>

#include "platform/base/log.h"
#include "platform/base/prelude.h"

namespace banyox {

struct LogData {
    platform::LogKind kind;
    std::string time;  // "HH:mm:ss"
    std::string message;
    std::string stackTrace;

    // "Info", "Warning", "Error" or "Fatal".
    const char* Type() const;
    Color TextColor() const;
    // "[Error] [12:00:00] message"
    std::string Line() const { return Format("[{0}] [{1}] {2}", Type(), time, message); }
};

class LogCollector final : public Object {
public:
    // Beyond `capacity` untaken lines, the oldest go.
    explicit LogCollector(size_t capacity = SIZE_MAX) : capacity_(capacity) {}
    ~LogCollector() override { platform::Log::RemoveListener(Bind(this, &LogCollector::OnLogHandler)); }

    void Start() { platform::Log::AddListener(Bind(this, &LogCollector::OnLogHandler)); }
    // Hands over the lines since the last call, oldest first.
    void Drain(const std::function<void(LogData&)>& take);

private:
    void OnLogHandler(const platform::LogLine& line);

    size_t capacity_;
    std::mutex mutex_;
    std::deque<LogData> lines_;
};

}  // namespace banyox
