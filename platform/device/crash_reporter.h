// The local stand-in for a crash-reporting service. It sends nothing: it remembers the latest reports, and writes them
// to "last_crash.json" in the data folder when an exception goes uncaught. Reach it through `Service<CrashReporter>()`.
#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace platform {

class CrashReporter final : public Object {
public:
    enum class Severity { Log, Debug, Info, Warning, Assert, Error, Exception };

    struct Settings {
        bool isDebugMode = false;  // Says in the log what the reporter does.
        std::string channel;
        std::string version;
        std::string user;
        int startDelaySeconds = 0;
        Severity reportFrom = Severity::Exception;  // Log lines this severe or worse become reports.
        bool quitsAfterException = false;
        Callback<std::string_view> onReport;  // Called on the thread that logged.
        int sceneTag = 0;
    };

    ~CrashReporter() override;

    // Change the settings on the main thread; the report level, delay and callback only before `Start`.
    Settings settings;

    // Starting again keeps one subscription.
    void Start(std::string applicationId);
    void EnableExceptionHandler();

    // Empty until started.
    const std::string& ApplicationId() const { return applicationId_; }
    // Oldest first.
    std::vector<std::string> Reports() const;

private:
    void OnLogLine(const LogLine& line);
    void OnUncaughtException(std::string_view message);

    std::string applicationId_;
    std::filesystem::path crashFile_;
    int64_t listensFrom_ = 0;
    mutable std::mutex mutex_;
    std::deque<std::string> reports_;
};

}  // namespace platform
