// Fixtures that tests of every layer share.
#pragma once

#include <filesystem>
#include <functional>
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

// Collects what is logged while it lives.
class LogCapture final : public platform::Object {
public:
    LogCapture();
    ~LogCapture() override;

    bool Contains(std::string_view part) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    void OnLine(const platform::LogLine& line);
};

}  // namespace test
