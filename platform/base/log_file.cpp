#include "platform/base/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/time.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// How many different lines are watched for repeats: enough for a failure that logs a few lines each time it comes.
constexpr std::size_t kRememberedLines = 8;
// A longer line is cut, so that no file outgrows the cap by much.
constexpr std::size_t kMaxLineBytes = 16 * 1024;
constexpr int64_t kRepeatMilliseconds = LogFile::kRepeatSeconds * 1000;
// What a file that cannot move along keeps of its newest lines when it reaches its cap.
constexpr std::size_t kKeptBytes = LogFile::kMaxBytes / 2;

std::string LocalTime(int64_t unixSeconds, const char* form) {
    const std::time_t local = unixSeconds + WallClock::UtcOffsetSeconds(unixSeconds);
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof(text), form, &parts)};
}

std::string Stamp(int64_t unixSeconds) { return LocalTime(unixSeconds, "%Y-%m-%d %H:%M:%S"); }
std::string TimeOfDay(int64_t unixSeconds) { return LocalTime(unixSeconds, "%H:%M:%S"); }

std::string Entry(int64_t moment, std::string_view head, std::string_view note, std::string_view trace) {
    std::string text = Format("{0} {1}{2}\n", Stamp(moment), head, note);
    if (!trace.empty()) text += Format("    in {0}\n", trace);
    return text;
}

bool IsFolder(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsFile(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Exists(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

}  // namespace

LogFile::LogFile(const fs::path& folder, std::string_view name) {
    for (int age = 0; age < kKeptFiles; ++age) {
        files_[age] = folder / (age == 0 ? Format("{0}.log", name) : Format("{0}.{1}.log", name, age));
    }
    PutBackTriedFiles();
    if (const int error = Open()) {
        throw Error(Format("Cannot open the log file {0}: {1}", Path().string(), SystemReason(error)));
    }
    Log::AddListener(Bind(this, &LogFile::OnLine));
}

LogFile::~LogFile() {
    Log::RemoveListener(Bind(this, &LogFile::OnLine));
    const std::lock_guard lock(mutex_);
    WriteCountsQuietSince(INT64_MAX, {WallClock::UnixSeconds(), SteadyClock::Milliseconds()});
    Close();
}

void LogFile::OnLine(const LogLine& line) {
    if (line.kind == LogKind::Info) return;
    const Moment now{WallClock::UnixSeconds(), SteadyClock::Milliseconds()};
    std::string head = Format("{0}: {1}", line.IsFailure() ? "error" : "warning", line.text);

    const std::lock_guard lock(mutex_);
    WriteCountsQuietSince(now.steady - kRepeatMilliseconds, now);
    const auto found = std::ranges::find_if(
        recent_, [&](const Recent& recent) { return recent.head == head && recent.trace == line.trace; });
    if (found != recent_.end() && now.steady - found->lastAt.steady < kRepeatMilliseconds) {
        std::rotate(recent_.begin(), found, found + 1);
        Recent& recent = recent_.front();
        ++recent.count;
        recent.lastAt = now;
        if (now.steady - recent.writtenAt.steady >= kRepeatMilliseconds) WriteCount(recent, now);
        return;
    }

    if (found != recent_.end()) recent_.erase(found);
    if (recent_.size() == kRememberedLines) {
        WriteCount(recent_.back(), now);
        recent_.pop_back();
    }
    Append(Entry(now.unixSeconds, head, "", line.trace));
    recent_.insert(recent_.begin(), Recent{std::move(head), std::string(line.trace), now, now});
}

// Stamped with the time it is written, so that the file stays in order of time.
void LogFile::WriteCount(Recent& recent, const Moment& now) {
    if (recent.count == 0) return;
    const std::string times = recent.count == 1 ? "once" : Format("{0} times", recent.count);
    const std::string since = TimeOfDay(recent.writtenAt.unixSeconds);
    const std::string last = TimeOfDay(recent.lastAt.unixSeconds);
    std::string note = Format(" (repeated {0} since {1}", times, since);
    // Unless the stamp or the start already says it.
    if (recent.lastAt.unixSeconds != now.unixSeconds && last != since) note += ", the last time at " + last;
    Append(Entry(now.unixSeconds, recent.head, note + ")", recent.trace));
    recent.count = 0;
    recent.writtenAt = now;
}

void LogFile::WriteCountsQuietSince(int64_t steady, const Moment& now) {
    // The oldest first.
    for (auto recent = recent_.rbegin(); recent != recent_.rend(); ++recent) {
        if (recent->lastAt.steady <= steady) WriteCount(*recent, now);
    }
}

void LogFile::Append(std::string text) {
    if (text.size() > kMaxLineBytes) {
        text.resize(kMaxLineBytes);
        text += " [the rest of this line is left out]\n";
    }
    if (lostLines_ > 0) {
        const std::string lost = lostLines_ == 1 ? "1 line was" : Format("{0} lines were", lostLines_);
        text = Format("{0} warning: {1} left out of this log: {2}\n", Stamp(WallClock::UnixSeconds()), lost, failure_) +
               text;
    }
    if (!Put(text)) {
        ++lostLines_;
        return;
    }
    lostLines_ = 0;
    failure_.clear();
}

bool LogFile::Put(std::string_view text) {
    if (descriptor_ < 0) {
        if (const int error = Open()) {
            Fail("open", error);
            return false;
        }
    }
    // Checked on a file opened again after a failed write too, so that it keeps its cap.
    if (size_ > 0 && size_ + text.size() > kMaxBytes && !RollOver()) return false;
    return Write(text);
}

// Closes the file when it fails, so that the next line opens it again.
bool LogFile::Write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(descriptor_, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return FailToWrite(count < 0 ? errno : ENOSPC);
        size_ += static_cast<std::size_t>(count);
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// The files move up by one age into the first free one, or over the oldest, so that no file moves twice for one
// new file, and a rollover that stopped half way is finished by the next. Before any moves, each file that is to move
// or be replaced is tried (`CannotMove`). The first that cannot, or a folder in the way, is left alone with every file
// above it: the file below it is dropped in its stead, and those below that move along. Where that is the open file
// itself, or the one just above it, nothing moves and the open file keeps its newest lines. Should a move still fail,
// as when a file could not be tried, the moves are planned again below the file that is stuck. A folder under the open
// file's own name is left alone too, and said as the file that cannot be opened.
bool LogFile::RollOver() {
    if (IsFolder(Path())) return Reopen();
    std::optional<Stuck> stuck;
    int into = FreeAge(kKeptFiles - 1, stuck);
    while (into > 0) {
        std::optional<Stuck> failed;
        for (int age = into - 1; age >= 0 && !failed; --age) failed = MoveUp(age);
        if (!failed) break;
        stuck = failed;
        into = FreeAge(failed->age - 1, stuck);
    }
    SayRollOverFailure(stuck);
    // 0 or below where the open file cannot move.
    return into <= 0 ? KeepNewestLines() : Reopen();
}

// The age the files below it move up into: the first free one up to `top`, or `top` when all are taken, its file
// then to be dropped. One below the first file that cannot move or be replaced, if one comes first, which is then
// `stuck`; -1 where that is the open file.
int LogFile::FreeAge(int top, std::optional<Stuck>& stuck) const {
    for (int age = 0; age <= top; ++age) {
        if (age > 0 && !Exists(files_[age])) return age;
        if (const int error = CannotMove(age)) {
            stuck = Stuck{age, error};
            return age - 1;
        }
    }
    return top;
}

// Tries the file of `age` by moving it to its trying name and back: gives 0 where it can move, or the errno of why
// not (EISDIR for a folder). A file or folder that is already under the trying name is not ours: it is left alone,
// and the file is taken to move, so that nothing of someone else's is blamed.
int LogFile::CannotMove(int age) const {
    const fs::path& file = files_[age];
    if (IsFolder(file)) return EISDIR;
    const fs::path trying = TryingFile(age);
    if (Exists(trying)) return 0;
    if (rename(file.c_str(), trying.c_str()) != 0) return errno == ENOENT ? 0 : errno;
    // Should it not come back, no other file takes its place, and the next start puts it back.
    return rename(trying.c_str(), file.c_str()) == 0 ? 0 : errno;
}

// Moves the file of `age` up by one, over the one there. Gives which of the two is stuck, and why, if it cannot: the
// one above, where it is there to be replaced and could not be tried while this one was, or else this one.
std::optional<LogFile::Stuck> LogFile::MoveUp(int age) {
    if (rename(files_[age].c_str(), files_[age + 1].c_str()) == 0 || errno == ENOENT) return std::nullopt;
    const int error = errno;
    const bool isAboveStuck = Exists(files_[age + 1]) && Exists(TryingFile(age + 1)) && !Exists(TryingFile(age));
    return Stuck{isAboveStuck ? age + 1 : age, error};
}

fs::path LogFile::TryingFile(int age) const { return fs::path(files_[age]).concat(".moving"); }

// A stop between the two moves of a try leaves a file under its trying name. It goes back where its place is free;
// anything else under that name is not ours, and stays as it is.
void LogFile::PutBackTriedFiles() const {
    for (int age = 0; age < kKeptFiles; ++age) {
        const fs::path trying = TryingFile(age);
        if (IsFile(trying) && !Exists(files_[age])) rename(trying.c_str(), files_[age].c_str());
    }
}

// Keeps the newest lines of the open file in place of all of them, from the first whole line. They are written
// beside it and then take its name, so that a stop in between loses none of them; only where that cannot be done is
// the file cut in place.
bool LogFile::KeepNewestLines() {
    std::string kept(std::min(size_, kKeptBytes), '\0');
    const ssize_t count = pread(descriptor_, kept.data(), kept.size(), static_cast<off_t>(size_ - kept.size()));
    if (count < 0) return FailToWrite(errno);
    kept.resize(static_cast<std::size_t>(count));
    const std::size_t lineEnd = kept.find('\n');
    kept.erase(0, lineEnd == std::string::npos ? kept.size() : lineEnd + 1);
    try {
        WriteFile(Path(), kept);
    } catch (const Error&) {
        if (ftruncate(descriptor_, 0) != 0) return FailToWrite(errno);
        size_ = 0;
        return Write(kept);
    }
    return Reopen();
}

// Gives 0, or the errno of the failure.
int LogFile::Open() {
    descriptor_ = open(Path().c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) return errno;
    struct stat status {};
    size_ = fstat(descriptor_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    // A run stopped in the middle of a line leaves it open.
    char last = '\n';
    if (size_ > 0 && pread(descriptor_, &last, 1, static_cast<off_t>(size_ - 1)) == 1 && last != '\n' &&
        write(descriptor_, "\n", 1) == 1) {
        ++size_;
    }
    return 0;
}

// Opens the file under its name again, after another file has taken that name.
bool LogFile::Reopen() {
    Close();
    if (const int error = Open()) {
        Fail("open", error);
        return false;
    }
    return true;
}

void LogFile::Close() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
}

bool LogFile::FailToWrite(int error) {
    Fail("write", error);
    Close();
    return false;
}

// Said once on the terminal, until the file can be written again; the file itself then says how much is missing.
void LogFile::Fail(std::string_view action, int error) {
    const bool isNew = failure_.empty();
    failure_ = SystemReason(error);
    if (!isNew) return;
    Log::Error(Format("Cannot {0} the log file {1}: {2}; its lines are left out until it can be written", action,
                      Path().string(), failure_));
}

// Said once on the terminal for each file that cannot move and cause, until a rollover goes through. The file named
// is the one that is stuck.
void LogFile::SayRollOverFailure(const std::optional<Stuck>& stuck) {
    if (!stuck) {
        rollOverFailure_.clear();
        return;
    }
    std::string failure = Format("Cannot move or replace the log file {0}: {1}; the oldest lines are dropped instead",
                                 files_[stuck->age].string(), SystemReason(stuck->error));
    if (failure == rollOverFailure_) return;
    Log::Error(failure);
    rollOverFailure_ = std::move(failure);
}

}  // namespace platform
