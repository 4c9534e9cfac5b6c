// In a debug build, keeps two files of the current run in the data folder's "Log/": every log line, and every exception
// that nothing caught. Otherwise it does nothing at all.
#pragma once

#include <fstream>
#include <mutex>

#include "framework/core/singleton/base_mgr.h"
#include "platform/base/log.h"

namespace banyox {

class LogMgr final : public BaseMgr<LogMgr> {
public:
    // Deletes the files of earlier runs.
    void Init() override;
    void Dispose() override;

    // Both may be called on any thread. A line is on disk when they return, or dropped once the files are closed.
    void OnLogCallback(const platform::LogLine& line);
    void OnUnresolvedExceptionHandler(std::string_view message);

    static std::string_view GetHighLightTag(platform::LogKind type);

private:
    void WriteLine(std::ofstream& file, std::string_view tag, std::string_view kind, std::string_view text);

    std::mutex mutex_;
    std::ofstream logFileWriter_;
    std::ofstream exceptionLogFileWriter_;
};

}  // namespace banyox
