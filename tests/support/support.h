// Fixtures that tests of every layer share.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "tests/support/allocations.h"

namespace test {

// Where the stepped wall clock starts: Monday 2026-06-15, 12:00 UTC.
inline constexpr int64_t kStartTime = 1781524800;

// Frames of 1/60 s.
void RunFrames(int count);
void RunSeconds(double seconds);
// Runs frames, giving other threads real time to work, until `isDone` or `realSeconds` have passed.
bool RunUntil(const std::function<bool()>& isDone, double realSeconds = 20);

using platform::TempFolder;

// Collects what is logged while it lives, from any thread.
class LogCapture final : public platform::Object {
public:
    LogCapture();
    ~LogCapture() override;

    bool Contains(std::string_view part) const;

    std::vector<std::string> Lines() const;
    std::vector<std::string> Errors() const;
    std::vector<std::string> TakeErrors();
    void ClearLines();
    void ClearErrors();

private:
    void OnLine(const platform::LogLine& line);

    mutable std::mutex mutex_;  // Guards the two lists below.
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

// While it lives, no thread can start, as when the user may start no more or the memory has run out: each start fails
// with "resource temporarily unavailable".
class ThreadsCannotStart {
public:
    ThreadsCannotStart();
    ~ThreadsCannotStart();
    ThreadsCannotStart(const ThreadsCannotStart&) = delete;
    ThreadsCannotStart& operator=(const ThreadsCannotStart&) = delete;

private:
    std::size_t stackBytes_ = 0;  // That new threads had before.
};

}  // namespace test
