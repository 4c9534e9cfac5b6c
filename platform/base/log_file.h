// Keeps what the log always writes (warnings and failures) in a file of the data folder, one file a run. The files
// of the last few runs are kept; each stops growing at a cap, so the folder stays small whatever a run logs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/object.h"

namespace platform {

class LogFile final : public Object {
public:
    static constexpr int kKeptRuns = 5;
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    // Writes to `folder`/`name`.log, after moving the earlier runs' files along to `name`.1.log, `name`.2.log and so
    // on, and dropping the oldest. Throws an error that names the file when it cannot be opened.
    LogFile(const std::filesystem::path& folder, std::string_view name);
    ~LogFile() override;

    const std::filesystem::path& Path() const { return path_; }

private:
    void OnLine(const LogLine& line);

    std::filesystem::path path_;
    std::mutex mutex_;
    std::ofstream file_;
    std::size_t written_ = 0;
};

}  // namespace platform
