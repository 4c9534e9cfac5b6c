#include "platform/base/log_file.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/format.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRoomForTheLastLine = 80;

fs::path RunFile(const fs::path& folder, std::string_view name, int runsAgo) {
    return folder / (runsAgo == 0 ? Format("{0}.log", name) : Format("{0}.{1}.log", name, runsAgo));
}

std::string LocalTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return {text, std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local)};
}

}  // namespace

LogFile::LogFile(const fs::path& folder, std::string_view name) : path_(RunFile(folder, name, 0)) {
    std::error_code ignored;
    fs::remove(RunFile(folder, name, kKeptRuns - 1), ignored);
    for (int runsAgo = kKeptRuns - 2; runsAgo >= 0; --runsAgo) {
        fs::rename(RunFile(folder, name, runsAgo), RunFile(folder, name, runsAgo + 1), ignored);
    }
    WriteFile(path_, "");  // For its owner only.
    file_.open(path_, std::ios::app);
    if (!file_) throw Error("Cannot open the log file " + path_.string());
    Log::AddListener(Bind(this, &LogFile::OnLine));
}

LogFile::~LogFile() { Log::RemoveListener(Bind(this, &LogFile::OnLine)); }

void LogFile::OnLine(const LogLine& line) {
    if (line.kind == LogKind::Info) return;
    std::string text = Format("{0} {1}: {2}\n", LocalTime(), line.IsFailure() ? "error" : "warning", line.text);
    if (!line.trace.empty()) text += Format("    in {0}\n", line.trace);

    const std::lock_guard lock(mutex_);
    if (written_ >= kMaxBytes) return;
    if (written_ + text.size() + kRoomForTheLastLine > kMaxBytes) {
        text = Format("{0} The rest of this run's log is left out.\n", LocalTime());
        written_ = kMaxBytes;
    } else {
        written_ += text.size();
    }
    file_ << text << std::flush;
}

}  // namespace platform
