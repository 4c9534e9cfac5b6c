// The log sink. Any thread may write; listeners are called on the writing thread, one line at a time.
#pragma once

#include <string_view>

#include "platform/base/callback.h"

namespace platform {

enum class LogKind { Error, Assert, Warning, Info, Exception };

struct LogLine {
    LogKind kind;
    std::string_view text;
    std::string_view trace;  // Where an exception was caught; otherwise empty.

    bool IsFailure() const { return kind != LogKind::Info && kind != LogKind::Warning; }
};

class Log {
public:
    using Listener = Callback<const LogLine&>;

    static void Info(std::string_view text) { Write(LogKind::Info, text); }
    static void Warning(std::string_view text) { Write(LogKind::Warning, text); }
    static void Error(std::string_view text) { Write(LogKind::Error, text); }
    static void Write(LogKind kind, std::string_view text, std::string_view trace = {}) noexcept;

    // While off, nothing is written or passed on.
    static void SetEnabled(bool isEnabled);
    static bool IsEnabled();
    // Failures go to standard error; warnings and information lines only when this is on.
    static void SetVerbose(bool isVerbose);

    static void AddListener(Listener listener);
    // Once this returns, the listener is not running on any other thread.
    static void RemoveListener(const Listener& listener);
};

}  // namespace platform
