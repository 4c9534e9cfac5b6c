// Keeps what the log always writes (warnings and failures) in a file of the data folder, run after run. At its cap
// the file moves along to `name`.1.log, the older ones to `name`.2.log and on, the oldest is dropped and a new file
// begins: the newest lines are kept, in a few files of a known size. Where an older file cannot move or be replaced
// (a mount over it, an immutable file), or a folder is in the way, it is left alone with every file above it, and
// only the file below it is dropped sooner; where the open file cannot move, it keeps only its newest lines. Either
// way it goes on. A line that comes again soon, exactly the same, is counted rather than written again; a line with
// another name or number is written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/object.h"

namespace platform {

class LogFile final : public Object {
public:
    static constexpr int kKeptFiles = 5;
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    // A line that keeps coming is written again, with its count, once in this time (by the steady clock).
    static constexpr int64_t kRepeatSeconds = 60;

    // Appends to `folder`/`name`.log. Throws an error that names the file and the cause when it cannot be opened.
    // When it cannot be written later on, that is said once on the terminal, and the file says how many lines it
    // missed once it can be written again.
    LogFile(const std::filesystem::path& folder, std::string_view name);
    // Writes the counts of the repeats not yet written.
    ~LogFile() override;

    const std::filesystem::path& Path() const { return files_.front(); }

private:
    // The date, for the stamps, and the steady time in milliseconds, for how long ago.
    struct Moment {
        int64_t unixSeconds;
        int64_t steady;
    };

    // A file that a rollover cannot move or replace, or a folder in the way, and why.
    struct Stuck {
        int age;
        int error;
    };

    // A line written lately, and how often it came since.
    struct Recent {
        std::string head;  // "warning: text".
        std::string trace;
        Moment writtenAt;  // When it or its count was last written.
        Moment lastAt;
        int count = 0;
    };

    void OnLine(const LogLine& line);
    void WriteCount(Recent& recent, const Moment& now);
    void WriteCountsQuietSince(int64_t steady, const Moment& now);
    void Append(std::string text);
    bool Put(std::string_view text);
    bool Write(std::string_view text);
    bool RollOver();
    int FreeAge(int top, std::optional<Stuck>& stuck) const;
    int CannotMove(int age) const;
    std::optional<Stuck> MoveUp(int age);
    // Where a file waits for a moment while the rollover tries whether it can move.
    std::filesystem::path TryingFile(int age) const;
    void PutBackTriedFiles() const;
    bool KeepNewestLines();
    bool Reopen();
    int Open();
    void Close();
    // Gives false.
    bool FailToWrite(int error);
    void Fail(std::string_view action, int error);
    void SayRollOverFailure(const std::optional<Stuck>& stuck);

    std::array<std::filesystem::path, kKeptFiles> files_;
    std::mutex mutex_;
    int descriptor_ = -1;
    std::size_t size_ = 0;
    std::vector<Recent> recent_;  // The latest first.
    // While the file cannot be written: why, and how many lines were left out.
    std::string failure_;
    int lostLines_ = 0;
    // What the last rollover could not do, said once on the terminal; empty once one goes through.
    std::string rollOverFailure_;
};

}  // namespace platform
