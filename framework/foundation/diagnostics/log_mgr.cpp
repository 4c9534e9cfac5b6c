/*
 * Writes log lines and uncaught exceptions to two text files named after the start of the run.
 * `Init` opens the files before it adds the listeners, and `Dispose` removes the listeners before
 * it closes the files. Both callbacks end in `WriteLine`, where one mutex guards both streams.
 */
#include "framework/foundation/diagnostics/log_mgr.h"

#include "framework/core/app/app_const.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/foundation/time/date_time.h"
#include "platform/base/files.h"
#include "platform/device/uncaught_exceptions.h"

namespace banyox {
namespace {

using platform::LogKind;

struct KindTexts {
    std::string_view name;
    std::string_view tag;
};

// In the order of LogKind.
constexpr KindTexts kKinds[] = {
    {"Error", "ERROR"}, {"Assert", "DEBUG"}, {"Warning", "WARN"}, {"Log", "INFO"}, {"Exception", "ERROR"}};

// Null for a kind outside the table; callers then use an empty tag and the text from `ToText`.
const KindTexts* FindKind(LogKind kind) {
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kKinds) ? &kKinds[index] : nullptr;
}

std::ofstream OpenLogFile(const std::string& path) {
    // The file is created here first because opening an existing file keeps its permissions, while
    // a stream that created it would use the default ones.
    platform::WriteFile(path, "");  // For its owner only.
    std::ofstream file(path);
    if (!file) throw Error(Format("Cannot open {0}", path));
    return file;
}

}  // namespace

void LogMgr::Init() {
    if (!AppConst::IsDebugVersion) return;
    // The time is taken once, so both names share the same beginning.
    const std::string stem = PathConst::LogDir() + DateTime::Now().ToString("yyyy-MM-dd HH.mm.ss");
    // Has to come before the files are opened, or it would delete the new ones too.
    std::filesystem::remove_all(PathConst::LogDir());
    logFileWriter_ = OpenLogFile(stem + PathConst::ReceivedLog);
    exceptionLogFileWriter_ = OpenLogFile(stem + PathConst::UnhandledLog);

    platform::Log::AddListener(Bind(this, &LogMgr::OnLogCallback));
    platform::UncaughtExceptions::AddListener(Bind(this, &LogMgr::OnUnresolvedExceptionHandler));
}

void LogMgr::Dispose() {
    BaseMgr::Dispose();
    // No open file means that `Init` added no listeners, or that they are already removed.
    if (!logFileWriter_.is_open()) return;
    platform::Log::RemoveListener(Bind(this, &LogMgr::OnLogCallback));
    platform::UncaughtExceptions::RemoveListener(Bind(this, &LogMgr::OnUnresolvedExceptionHandler));

    // A callback under way on another thread either finishes its line before the files close or
    // finds them closed.
    const std::lock_guard lock(mutex_);
    logFileWriter_.close();
    exceptionLogFileWriter_.close();
}

void LogMgr::OnLogCallback(const platform::LogLine& line) {
    const KindTexts* kind = FindKind(line.kind);
    std::string text(line.text);
    // Only exceptions carry their stack trace into the file.
    if (line.kind == LogKind::Exception) text.append("\n").append(line.trace);
    WriteLine(logFileWriter_, GetHighLightTag(line.kind), kind ? std::string(kind->name) : ToText(line.kind), text);
}

void LogMgr::OnUnresolvedExceptionHandler(std::string_view message) {
    WriteLine(exceptionLogFileWriter_, "ERROR", "UnresolvedException", message);
}

std::string_view LogMgr::GetHighLightTag(LogKind type) {
    const KindTexts* kind = FindKind(type);
    return kind ? kind->tag : "";
}

void LogMgr::WriteLine(std::ofstream& file, std::string_view tag, std::string_view kind, std::string_view text) {
    const std::string line = Format("[{0}] [{1}] ({2}): {3}\n", DateTime::Now().ToString("HH:mm:ss"), tag, kind, text);
    const std::lock_guard lock(mutex_);
    // Flushed after each line, so what was logged just before a crash is not lost in the stream's
    // buffer.
    if (file.is_open()) file << line << std::flush;
}

}  // namespace banyox
