/*
 * Collects severe log lines as reports and writes them to a file with the exception when one goes
 * uncaught. Start subscribes to the log and EnableExceptionHandler to uncaught exceptions, each
 * independently; the destructor undoes both. The mutex guards only the list of reports, which
 * logging threads fill.
 */
#include "platform/device/crash_reporter.h"

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/time.h"
#include "platform/device/uncaught_exceptions.h"

namespace platform {
namespace {

constexpr size_t kKeptReports = 50;

CrashReporter::Severity SeverityOf(LogKind kind) {
    using enum CrashReporter::Severity;
    switch (kind) {
        case LogKind::Warning: return Warning;
        case LogKind::Assert: return Assert;
        case LogKind::Error: return Error;
        case LogKind::Exception: return Exception;
        // Any other kind counts as the lowest severity. The order of the enum is the scale that
        // OnLogLine compares by.
        default: return Log;
    }
}

}  // namespace

CrashReporter::~CrashReporter() {
    Log::RemoveListener(Bind(this, &CrashReporter::OnLogLine));
    UncaughtExceptions::RemoveListener(Bind(this, &CrashReporter::OnUncaughtException));
}

void CrashReporter::Start(std::string applicationId) {
    Log::RemoveListener(Bind(this, &CrashReporter::OnLogLine));
    applicationId_ = std::move(applicationId);
    // With a delay of 5, a start at second 1000 ignores lines until second 1005.
    listensFrom_ = WallClock::UnixSeconds() + settings.startDelaySeconds;
    // Logged before subscribing, so the reporter does not pick up its own line.
    if (settings.isDebugMode) Log::Info("The crash reporter has started; nothing leaves this machine");
    Log::AddListener(Bind(this, &CrashReporter::OnLogLine));
}

void CrashReporter::EnableExceptionHandler() {
    // Set before subscribing, since the handler writes to this path.
    crashFile_ = Folders::Data() / "last_crash.json";
    UncaughtExceptions::AddListener(Bind(this, &CrashReporter::OnUncaughtException));
}

std::vector<std::string> CrashReporter::Reports() const {
    const std::lock_guard lock(mutex_);
    return {reports_.begin(), reports_.end()};
}

void CrashReporter::OnLogLine(const LogLine& line) {
    if (SeverityOf(line.kind) < settings.reportFrom || WallClock::UnixSeconds() < listensFrom_) return;
    {
        // The lock ends before onReport is called: a callback that asks for Reports() would
        // otherwise block on the mutex its own thread holds.
        const std::lock_guard lock(mutex_);
        if (reports_.size() == kKeptReports) reports_.pop_front();
        reports_.emplace_back(line.text);
    }
    settings.onReport(line.text);
    // Posted to the engine, since this may be running on any thread that logs.
    if (line.kind == LogKind::Exception && settings.quitsAfterException) Engine::Post(&Engine::RequestQuit);
}

// Leaves the user out: that id can log the player in, and this file is meant to be passed on.
void CrashReporter::OnUncaughtException(std::string_view message) {
    // A copy taken under the lock, which is free again before the slow work of writing.
    const std::vector<std::string> reports = Reports();
    const Json crash =
        Json::Object{{"exception", message},        {"time", WallClock::UnixSeconds()},
                     {"channel", settings.channel}, {"version", settings.version},
                     {"scene", settings.sceneTag},  {"reports", Json::Array(reports.begin(), reports.end())}};
    WriteFile(crashFile_, crash.Dump(2));
}

}  // namespace platform
