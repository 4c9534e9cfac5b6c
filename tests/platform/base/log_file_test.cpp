// What a run leaves on the terminal and in its log file.
#include "platform/base/log_file.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "tests/support/support.h"

// Every rename of this program comes here first, so that a test can end it just before one, as a kill there would.
namespace {
std::atomic<int> renamesBeforeTheStop{-1};  // Below 0: none is stopped.
constexpr int kStoppedAtARename = 86;
}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (renamesBeforeTheStop.load() >= 0 && renamesBeforeTheStop.fetch_sub(1) == 0) _exit(kStoppedAtARename);
    return next(from, to);
}

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;

std::vector<std::string> Lines(const fs::path& file) { return Split(ReadFile(file), '\n'); }

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// Whether the file open as `descriptor` is the one named `file`.
bool IsSameFile(int descriptor, const fs::path& file) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// A line of its own without digits, which would make lines alike: "ba", "bb", … for 26, 27, ….
std::string Word(int number) {
    std::string word;
    do {
        word.insert(word.begin(), static_cast<char>('a' + number % 26));
        number /= 26;
    } while (number > 0);
    return word;
}

// Time passing for the repeats, and for the stamps.
void Wait(int64_t seconds) {
    WallClock::Shift(seconds);
    SteadyClock::Shift(seconds);
}

constexpr std::size_t kFillerBytes = 1000;

// Logs `count` lines of filler, each ending in its own word, from the one numbered `first`.
void LogFiller(int count, int first = 0) {
    const std::string filler(kFillerBytes, 'x');
    for (int line = first; line < first + count; ++line) Log::Warning(filler + ' ' + Word(line));
}

// Checks that the files, the oldest first, hold the last lines of `LogFiller(count)` with nothing missing between
// them, each within the cap and readable by its owner only; gives how many of them they hold.
int ExpectNewestFiller(const fs::path& folder, const std::vector<std::string>& names, int count) {
    std::vector<std::string> words;
    for (const std::string& name : names) {
        const fs::path file = folder / name;
        EXPECT_LE(fs::file_size(file), LogFile::kMaxBytes) << name;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
        for (const std::string& line : Lines(file)) {
            if (!line.empty()) words.push_back(line.substr(line.rfind(' ') + 1));
        }
    }
    EXPECT_FALSE(words.empty());
    if (words.empty()) return 0;
    EXPECT_EQ(words.back(), Word(count - 1));
    const int first = count - static_cast<int>(words.size());
    for (size_t line = 0; line < words.size(); ++line) {
        EXPECT_EQ(words[line], Word(first + static_cast<int>(line))) << "line " << line;
        if (words[line] != Word(first + static_cast<int>(line))) break;
    }
    return static_cast<int>(words.size());
}

// What the terminal says of a file that stopped a rollover.
std::string Stuck(const fs::path& file, std::string_view cause) {
    return Format("error: Cannot move or replace the log file {0}: {1}; the oldest lines are dropped instead\n",
                  file.string(), cause);
}

// The files of an older run, each with a line that names it.
const std::vector<std::string> kOlderFiles = {"game.1.log", "game.2.log", "game.3.log", "game.4.log"};

void WriteOlderFiles(const fs::path& folder) {
    for (const std::string& name : kOlderFiles) WriteFile(folder / name, Format("an older run's {0}\n", name));
}

std::string OlderLine(std::string_view name) { return Format("an older run's {0}", name); }

TEST(LogFile, RollsOverAtItsCapAndKeepsTheNewestLinesInFiveFiles) {
    const TempFolder folder;
    constexpr int kLines = 6800;  // About six and a half caps.
    {
        const LogFile file(folder.Path(), "game");
        LogFiller(kLines);
    }

    EXPECT_THAT(Names(folder.Path()), ElementsAre("game.1.log", "game.2.log", "game.3.log", "game.4.log", "game.log"));
    // Only the oldest dropped.
    EXPECT_LT(
        ExpectNewestFiller(folder.Path(), {"game.4.log", "game.3.log", "game.2.log", "game.1.log", "game.log"}, kLines),
        kLines);
}

TEST(LogFile, KeepsWritingTheNewestLinesWhenAFileCannotMoveAlong) {
    // Just past the fourth cap: every older file has moved on, and an open file that cannot move has just kept its
    // newest half.
    constexpr int kLines = 4100;
    const struct {
        const char* folderInTheWay;
        std::vector<std::string> kept;
        std::vector<std::string> untouched;  // Older files above the folder, which stay as they are.
    } cases[] = {
        {"game.4.log", {"game.3.log", "game.2.log", "game.1.log", "game.log"}, {}},
        {"game.2.log", {"game.1.log", "game.log"}, {"game.3.log", "game.4.log"}},
        // The open file itself keeps its newest half at its cap.
        {"game.1.log", {"game.log"}, {"game.2.log", "game.3.log", "game.4.log"}},
    };
    for (const auto& [folderInTheWay, kept, untouched] : cases) {
        SCOPED_TRACE(folderInTheWay);
        const TempFolder folder;
        for (const char* name : {"game.1.log", "game.2.log", "game.3.log", "game.4.log"}) {
            WriteFile(folder.Path() / name, Format("an older run's {0}\n", name));
        }
        fs::remove(folder.Path() / folderInTheWay);
        fs::create_directory(folder.Path() / folderInTheWay);
        WriteFile(folder.Path() / folderInTheWay / "notes", "mine");

        testing::internal::CaptureStderr();
        int firstOpened = -1;  // Held open, so that no later file is given its number.
        {
            const LogFile file(folder.Path(), "game");
            firstOpened = open(file.Path().c_str(), O_RDONLY | O_CLOEXEC);
            LogFiller(kLines);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), Stuck(folder.Path() / folderInTheWay, "is a directory"));
        EXPECT_EQ(ReadFile(folder.Path() / folderInTheWay / "notes"), "mine");
        // The file that was open is never cut in place, where a stop half way would lose the lines it keeps.
        EXPECT_FALSE(IsSameFile(firstOpened, folder.Path() / "game.log"));
        close(firstOpened);
        EXPECT_THAT(Names(folder.Path()),
                    ElementsAre("game.1.log", "game.2.log", "game.3.log", "game.4.log", "game.log"));
        // At least half a cap of the newest lines, with nothing missing.
        EXPECT_GE(ExpectNewestFiller(folder.Path(), kept, kLines),
                  static_cast<int>(LogFile::kMaxBytes / 2 / (kFillerBytes + 40)));
        for (const std::string& name : untouched) {
            EXPECT_EQ(ReadFile(folder.Path() / name), Format("an older run's {0}\n", name));
        }
    }
}

// Runs `work` in a child with a mount namespace of its own, where each of `files` is a mount point, which nothing can
// move, replace or remove, as a file bound over it from elsewhere. Gives what the child said on the terminal, or why
// it could not be set up (that takes root, and a root whose mounts may be made private).
struct MountedRun {
    bool isSetUp = false;
    std::string said;
};

MountedRun RunWhereFilesAreMountPoints(const std::vector<fs::path>& files, const std::function<void()>& work) {
    const TempFolder scratch;
    const fs::path said = scratch.Path() / "said";
    const fs::path notSetUp = scratch.Path() / "not set up";
    const pid_t child = fork();
    if (child == 0) {
        const auto fail = [&](const std::string& step) {
            WriteFile(notSetUp, step + ": " + SystemReason(errno));
            _exit(0);
        };
        if (unshare(CLONE_NEWNS) != 0) fail("unshare");
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) fail("making the mounts private");
        for (const fs::path& file : files) {
            if (mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) fail("mount --bind");
        }
        const int output = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
        dup2(output, STDERR_FILENO);
        work();
        _exit(0);
    }
    int status = -1;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    if (fs::exists(notSetUp)) return {false, ReadFile(notSetUp)};
    return {true, fs::exists(said) ? ReadFile(said) : ""};
}

// Where a file cannot move or be replaced, it and every file above it keep their places and their lines, and only
// the file below it goes. One rollover first, then many.
TEST(LogFile, KeepsWritingTheNewestLinesWhenAnOlderFileCannotMoveOrBeReplaced) {
    constexpr int kFirstLines = 1100;  // Just past one cap.
    constexpr int kLines = 5000;       // About five caps in all.
    // Where the older run's `.1` to `.4` are after one rollover; none where it has gone.
    using Places = std::array<const char*, 4>;
    const Places inPlace = {"game.1.log", "game.2.log", "game.3.log", "game.4.log"};
    const struct {
        std::vector<const char*> mounted;
        const char* folderInTheWay;
        const char* stuck;  // The one named, which stopped the moving.
        Places afterOne;
        std::vector<std::string> kept;  // The newest lines in the end, the oldest first.
        int keptLines;
        std::vector<std::string> untouched;  // At and above the stuck one, as they were throughout.
    } cases[] = {
        {{"game.3.log"},
         nullptr,
         "game.3.log",
         {"game.2.log", nullptr, "game.3.log", "game.4.log"},
         {"game.2.log", "game.1.log", "game.log"},
         2000,
         {"game.3.log", "game.4.log"}},
        {{"game.2.log"},
         nullptr,
         "game.2.log",
         {nullptr, "game.2.log", "game.3.log", "game.4.log"},
         {"game.1.log", "game.log"},
         1500,
         {"game.2.log", "game.3.log", "game.4.log"}},
        // Nothing has to go: the open file keeps its newest half.
        {{"game.1.log"}, nullptr, "game.1.log", inPlace, {"game.log"}, 500, kOlderFiles},
        {{"game.log"}, nullptr, "game.log", inPlace, {"game.log"}, 500, kOlderFiles},
        // The oldest, which cannot be replaced: the one below it is dropped instead.
        {{"game.4.log"},
         nullptr,
         "game.4.log",
         {"game.2.log", "game.3.log", nullptr, "game.4.log"},
         {"game.3.log", "game.2.log", "game.1.log", "game.log"},
         3500,
         {"game.4.log"}},
        // The lowest one that is stuck is said.
        {{"game.2.log"},
         "game.4.log",
         "game.2.log",
         {nullptr, "game.2.log", "game.3.log", nullptr},
         {"game.1.log", "game.log"},
         1500,
         {"game.2.log", "game.3.log"}},
    };
    for (const auto& [mounted, folderInTheWay, stuck, afterOne, kept, keptLines, untouched] : cases) {
        SCOPED_TRACE(mounted.front());
        const TempFolder folder;
        WriteOlderFiles(folder.Path());
        WriteFile(folder.Path() / "game.log", "");
        if (folderInTheWay) {
            fs::remove(folder.Path() / folderInTheWay);
            fs::create_directory(folder.Path() / folderInTheWay);
        }
        std::vector<fs::path> files;
        for (const char* name : mounted) files.push_back(folder.Path() / name);
        const auto log = [&](int first, int count) {
            return RunWhereFilesAreMountPoints(files, [&] {
                const LogFile file(folder.Path(), "game");
                LogFiller(count, first);
            });
        };

        const MountedRun one = log(0, kFirstLines);
        if (!one.isSetUp) GTEST_SKIP() << "A file that cannot move goes unchecked: " << one.said;
        EXPECT_EQ(one.said, Stuck(folder.Path() / stuck, "device or resource busy"));
        for (size_t index = 0; index < afterOne.size(); ++index) {
            const std::string& older = kOlderFiles[index];
            const char* at = afterOne[index];
            if (at) {
                EXPECT_THAT(Lines(folder.Path() / at), testing::Contains(OlderLine(older))) << older;
                continue;
            }
            for (const std::string& name : Names(folder.Path())) {
                if (!fs::is_directory(folder.Path() / name)) {
                    EXPECT_THAT(Lines(folder.Path() / name), testing::Not(testing::Contains(OlderLine(older))))
                        << older << " in " << name;
                }
            }
        }

        const MountedRun many = log(kFirstLines, kLines - kFirstLines);
        EXPECT_EQ(many.said, Stuck(folder.Path() / stuck, "device or resource busy"));
        EXPECT_THAT(Names(folder.Path()),
                    ElementsAre("game.1.log", "game.2.log", "game.3.log", "game.4.log", "game.log"));
        EXPECT_GE(ExpectNewestFiller(folder.Path(), kept, kLines), keptLines);
        for (const std::string& name : untouched) EXPECT_EQ(ReadFile(folder.Path() / name), OlderLine(name) + "\n");
    }
}

// A rollover may be stopped before any of its renames, with a file under its trying name or a move half done; the
// next start puts the file back, and the next rollover finishes the moves. Nothing goes that did not have to.
TEST(LogFile, LosesNoOlderFileWhenARolloverIsKilledAtAnyRename) {
    const std::string nearlyFull(LogFile::kMaxBytes - 10, 'x');
    const struct {
        std::vector<const char*> pinned;
        // The older run's files in `.4`, `.3` and `.2` in the end; the full file moves up once, into `.1`.
        std::array<const char*, 3> older;
        int renames;  // Of the first rollover.
    } cases[] = {
        // The old `.2` was to go: tries of the open file, `.1`, `.2` and `.3`, and two moves.
        {{"game.3.log"}, {"game.4.log", "game.3.log", "game.1.log"}, 8},
        // The old `.4` was to go: tries of every file, and four moves.
        {{}, {"game.3.log", "game.2.log", "game.1.log"}, 14},
    };
    for (const auto& [pinned, older, renames] : cases) {
        SCOPED_TRACE(pinned.empty() ? "none pinned" : pinned.front());
        int stops = 0;
        for (int stop = 0;; ++stop) {
            SCOPED_TRACE(Format("stopped before rename {0}", stop + 1));
            const TempFolder folder;
            WriteOlderFiles(folder.Path());
            WriteFile(folder.Path() / "game.log", nearlyFull + "\n");
            std::vector<fs::path> mounted;
            for (const char* name : pinned) mounted.push_back(folder.Path() / name);
            const MountedRun run = RunWhereFilesAreMountPoints(mounted, [&] {
                const pid_t killed = fork();
                if (killed == 0) {
                    const LogFile file(folder.Path(), "game");
                    renamesBeforeTheStop = stop;
                    Log::Warning("the line that rolls the file over");
                    _exit(0);
                }
                int status = -1;
                waitpid(killed, &status, 0);
                if (WIFEXITED(status) && WEXITSTATUS(status) == kStoppedAtARename) {
                    WriteFile(folder.Path() / "stopped", "");
                }
                const LogFile file(folder.Path(), "game");
                Log::Warning("after the stop");  // Rolls the file, still full, over again.
            });
            if (!run.isSetUp) GTEST_SKIP() << "A file that cannot move goes unchecked: " << run.said;
            if (!fs::exists(folder.Path() / "stopped")) break;
            ++stops;
            fs::remove(folder.Path() / "stopped");

            EXPECT_THAT(Names(folder.Path()),
                        ElementsAre("game.1.log", "game.2.log", "game.3.log", "game.4.log", "game.log"));
            EXPECT_EQ(ReadFile(folder.Path() / "game.4.log"), OlderLine(older[0]) + "\n");
            EXPECT_EQ(ReadFile(folder.Path() / "game.3.log"), OlderLine(older[1]) + "\n");
            EXPECT_EQ(ReadFile(folder.Path() / "game.2.log"), OlderLine(older[2]) + "\n");
            EXPECT_TRUE(ReadFile(folder.Path() / "game.1.log") == nearlyFull + "\n") << "the full file moved up once";
            EXPECT_THAT(Lines(folder.Path() / "game.log"), ElementsAre(EndsWith("warning: after the stop"), ""));
        }
        EXPECT_GE(stops, renames);
    }
}

// Whatever the rollover names for a moment, a file or folder of someone else's there is left as it is, and not taken
// for the stuck file.
TEST(LogFile, LeavesAFileOrFolderUnderAnyNameItUsesForAMomentAlone) {
    const struct {
        const char* stray;
        bool isFolder;
        const char* pinned;
        // The older run's files in `.4`, `.3` and `.2` after one rollover.
        std::array<const char*, 3> older;
    } cases[] = {
        {"game.log.dropped", true, "game.3.log", {"game.4.log", "game.3.log", "game.1.log"}},
        {"game.3.log.moving", true, "game.3.log", {"game.4.log", "game.3.log", "game.1.log"}},
        {"game.2.log.moving", true, "game.3.log", {"game.4.log", "game.3.log", "game.1.log"}},
        {"game.log.moving", true, "game.3.log", {"game.4.log", "game.3.log", "game.1.log"}},
        // Not taken for a file left there by a stop, where the file's place is taken.
        {"game.1.log.moving", false, "game.3.log", {"game.4.log", "game.3.log", "game.1.log"}},
        // The oldest, which is replaced rather than moved, cannot be tried: it is still the one named.
        {"game.4.log.moving", true, "game.4.log", {"game.4.log", "game.2.log", "game.1.log"}},
    };
    for (const auto& [stray, isFolder, pinnedName, older] : cases) {
        SCOPED_TRACE(stray);
        const TempFolder folder;
        WriteOlderFiles(folder.Path());
        const fs::path strayPath = folder.Path() / stray;
        if (isFolder) {
            fs::create_directory(strayPath);
            WriteFile(strayPath / "notes", "mine");
        } else {
            WriteFile(strayPath, "mine");
        }
        const fs::path pinned = folder.Path() / pinnedName;
        const MountedRun run = RunWhereFilesAreMountPoints({pinned}, [&] {
            const LogFile file(folder.Path(), "game");
            LogFiller(1100);
        });
        if (!run.isSetUp) GTEST_SKIP() << "A file that cannot move goes unchecked: " << run.said;
        EXPECT_EQ(run.said, Stuck(pinned, "device or resource busy"));
        if (isFolder) {
            EXPECT_EQ(ReadFile(strayPath / "notes"), "mine");
            EXPECT_THAT(Names(strayPath), ElementsAre("notes"));
        } else {
            EXPECT_EQ(ReadFile(strayPath), "mine");
        }
        EXPECT_EQ(ReadFile(folder.Path() / "game.4.log"), OlderLine(older[0]) + "\n");
        EXPECT_EQ(ReadFile(folder.Path() / "game.3.log"), OlderLine(older[1]) + "\n");
        EXPECT_EQ(ReadFile(folder.Path() / "game.2.log"), OlderLine(older[2]) + "\n");
        EXPECT_EQ(ExpectNewestFiller(folder.Path(), {"game.1.log", "game.log"}, 1100), 1100);
    }
}

// The open file itself cannot move: it keeps its newest lines in place and its cap, rather than growing on.
TEST(LogFile, KeepsItsCapWhereTheOpenFileCannotMove) {
    constexpr int kLines = 4100;
    const TempFolder folder;
    const fs::path path = folder.Path() / "game.log";
    WriteFile(path, "");
    const MountedRun run = RunWhereFilesAreMountPoints({path}, [&] {
        const LogFile file(folder.Path(), "game");
        LogFiller(kLines);
    });
    if (!run.isSetUp) GTEST_SKIP() << "A file that cannot move goes unchecked: " << run.said;
    EXPECT_EQ(run.said, Stuck(path, "device or resource busy"));
    EXPECT_THAT(Names(folder.Path()), ElementsAre("game.log"));
    EXPECT_GE(ExpectNewestFiller(folder.Path(), {"game.log"}, kLines),
              static_cast<int>(LogFile::kMaxBytes / 2 / (kFillerBytes + 40)));
}

// Said again when it comes back after a rollover that went through.
TEST(LogFile, SaysAFolderInTheWayEachTimeItComes) {
    const TempFolder folder;
    const fs::path older = folder.Path() / "game.1.log";
    const fs::path inTheWay = folder.Path() / "game.2.log";
    WriteFile(older, "an older run's\n");
    fs::create_directory(inTheWay);
    constexpr int kLinesACap = 1100;
    testing::internal::CaptureStderr();
    {
        const LogFile file(folder.Path(), "game");
        LogFiller(kLinesACap);
        fs::remove(inTheWay);
        LogFiller(kLinesACap);
        fs::remove(inTheWay);
        fs::create_directory(inTheWay);
        LogFiller(kLinesACap);
    }
    const std::string once = Stuck(inTheWay, "is a directory");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), once + once);
}

// Put there while the file was open: it is not taken for the file, and the lines wait until it has gone.
TEST(LogFile, LeavesAFolderUnderItsOwnNameAlone) {
    const TempFolder folder;
    const fs::path path = folder.Path() / "game.log";
    testing::internal::CaptureStderr();
    {
        const LogFile file(folder.Path(), "game");
        Log::Warning("before");
        fs::remove(path);
        fs::create_directory(path);
        WriteFile(path / "notes", "mine");
        LogFiller(1100);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  Format("error: Cannot open the log file {0}: is a directory; its lines are left out until it can be "
                         "written\n",
                         path.string()));
        EXPECT_THAT(Names(folder.Path()), ElementsAre("game.log"));
        EXPECT_EQ(ReadFile(path / "notes"), "mine");

        fs::remove_all(path);
        Log::Warning("after");
    }
    EXPECT_THAT(Lines(path), ElementsAre(testing::MatchesRegex(".* warning: [0-9]+ lines were left out of this log: is "
                                                               "a directory"),
                                         "2026-06-15 12:00:00 warning: after", ""));
}

TEST(LogFile, KeepsItsCapWhenItOpensAgainAfterAFailedWrite) {
    const TempFolder folder;
    const fs::path path = folder.Path() / "game.log";
    constexpr std::size_t kRoom = 200;
    WriteFile(path, std::string(LogFile::kMaxBytes - kRoom - 1, 'x') + '\n');
    const LogFile file(folder.Path(), "game");

    // The file may not grow, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{LogFile::kMaxBytes - kRoom, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    testing::internal::CaptureStderr();
    Log::Warning("lost");
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              Format("error: Cannot write the log file {0}: file too large; its lines are left out until it can be "
                     "written\n",
                     path.string()));

    const std::string later(kRoom, 'y');
    Log::Warning(later);
    ASSERT_THAT(Names(folder.Path()), ElementsAre("game.1.log", "game.log"));
    EXPECT_EQ(fs::file_size(folder.Path() / "game.1.log"), LogFile::kMaxBytes - kRoom);
    EXPECT_THAT(Lines(path), ElementsAre("2026-06-15 12:00:00 warning: 1 line was left out of this log: file too large",
                                         "2026-06-15 12:00:00 warning: " + later, ""));
}

TEST(LogFile, GoesOnInTheSameFileRunAfterRun) {
    const TempFolder folder;
    { const LogFile file(folder.Path(), "game"); }  // A start that ends before it logs anything.
    {
        const LogFile file(folder.Path(), "game");
        Log::Info("chatter");
        Log::Warning("first run");
        Log::Write(LogKind::Exception, "thrown", "a hook");
    }
    { const LogFile file(folder.Path(), "game"); }
    const fs::path path = folder.Path() / "game.log";
    WriteFile(path, ReadFile(path) + "a line cut short by a kill");
    {
        const LogFile file(folder.Path(), "game");
        Log::Warning("last run");
    }
    Log::Warning("after the last run");

    EXPECT_THAT(Names(folder.Path()), ElementsAre("game.log"));
    EXPECT_THAT(Lines(path), ElementsAre("2026-06-15 12:00:00 warning: first run", "2026-06-15 12:00:00 error: thrown",
                                         "    in a hook", "a line cut short by a kill",
                                         "2026-06-15 12:00:00 warning: last run", ""));
}

TEST(LogFile, CountsALineThatComesAgainInsteadOfWritingIt) {
    const TempFolder folder;
    {
        const LogFile file(folder.Path(), "game");
        // A failing connection logs two lines a try.
        for (int attempt = 0; attempt < 30; ++attempt) {
            Log::Warning("Cannot connect to ws://127.0.0.1:1/: refused");
            Log::Warning("Closed with code 1006");
        }
        Log::Warning("Dropped frame 12");
        for (int time = 0; time < 3; ++time) Log::Write(LogKind::Exception, "thrown", "a hook");
        Wait(LogFile::kRepeatSeconds / 2);
        Log::Warning("Cannot connect to ws://127.0.0.1:1/: refused");
        Wait(LogFile::kRepeatSeconds / 2);
        Log::Warning("Cannot connect to ws://127.0.0.1:1/: refused");
        Log::Warning("Dropped frame 12");
    }

    EXPECT_THAT(
        Lines(folder.Path() / "game.log"),
        ElementsAre("2026-06-15 12:00:00 warning: Cannot connect to ws://127.0.0.1:1/: refused",
                    "2026-06-15 12:00:00 warning: Closed with code 1006",  //
                    "2026-06-15 12:00:00 warning: Dropped frame 12",       //
                    "2026-06-15 12:00:00 error: thrown", "    in a hook",
                    // Those that stopped coming, once a minute has gone, the oldest first.
                    "2026-06-15 12:01:00 warning: Closed with code 1006 (repeated 29 times since 12:00:00)",
                    "2026-06-15 12:01:00 error: thrown (repeated 2 times since 12:00:00)", "    in a hook",
                    // One that goes on, once a minute.
                    "2026-06-15 12:01:00 warning: Cannot connect to ws://127.0.0.1:1/: refused (repeated 31 times "
                    "since 12:00:00)",
                    // After a minute of quiet, a line is new again.
                    "2026-06-15 12:01:00 warning: Dropped frame 12", ""));
}

TEST(LogFile, WritesEachLineWithAnotherNameAddressOrNumber) {
    const TempFolder folder;
    {
        const LogFile file(folder.Path(), "server");
        for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
            for (int frame = 0; frame < 3; ++frame) Log::Warning("[Server]Dropped an unreadable frame");
            Log::Warning(Format("[Server]Closed the connection of {0}:41000 after 3 frames", address));
        }
        for (const char* picture : {"bg_1", "bg_2", "bg_3"}) Log::Error(Format("Cannot load {0}.png", picture));
        for (const int code : {1006, 1008}) Log::Warning(Format("Closed with code {0}", code));
        for (const char* where : {"a hook", "a timer", "a hook"}) Log::Write(LogKind::Exception, "thrown", where);
    }
    EXPECT_THAT(
        Lines(folder.Path() / "server.log"),
        ElementsAre(
            "2026-06-15 12:00:00 warning: [Server]Dropped an unreadable frame",
            "2026-06-15 12:00:00 warning: [Server]Closed the connection of 127.0.0.2:41000 after 3 "
            "frames",
            "2026-06-15 12:00:00 warning: [Server]Closed the connection of 127.0.0.3:41000 after 3 "
            "frames",
            "2026-06-15 12:00:00 warning: [Server]Closed the connection of 127.0.0.4:41000 after 3 "
            "frames",
            "2026-06-15 12:00:00 error: Cannot load bg_1.png", "2026-06-15 12:00:00 error: Cannot load bg_2.png",
            "2026-06-15 12:00:00 error: Cannot load bg_3.png", "2026-06-15 12:00:00 warning: Closed with code 1006",
            "2026-06-15 12:00:00 warning: Closed with code 1008", "2026-06-15 12:00:00 error: thrown", "    in a hook",
            // Out of the lines watched, for the next.
            "2026-06-15 12:00:00 warning: [Server]Dropped an unreadable frame (repeated 8 times since "
            "12:00:00)",
            "2026-06-15 12:00:00 error: thrown", "    in a timer",
            "2026-06-15 12:00:00 error: thrown (repeated once since 12:00:00)", "    in a hook", ""));
}

TEST(LogFile, KeepsTheFileInOrderOfTime) {
    const TempFolder folder;
    {
        const LogFile file(folder.Path(), "game");
        Log::Warning("again");
        Wait(10);
        Log::Warning("again");
        Wait(10);
        // Enough other lines to push the first one out of those watched.
        for (const char* other : {"one", "two", "three", "four", "five", "six", "seven", "eight"}) {
            Log::Warning(other);
        }
    }
    EXPECT_THAT(Lines(folder.Path() / "game.log"),
                ElementsAre("2026-06-15 12:00:00 warning: again", "2026-06-15 12:00:20 warning: one",
                            "2026-06-15 12:00:20 warning: two", "2026-06-15 12:00:20 warning: three",
                            "2026-06-15 12:00:20 warning: four", "2026-06-15 12:00:20 warning: five",
                            "2026-06-15 12:00:20 warning: six", "2026-06-15 12:00:20 warning: seven",
                            "2026-06-15 12:00:20 warning: again (repeated once since 12:00:00, the last time at "
                            "12:00:10)",
                            "2026-06-15 12:00:20 warning: eight", ""));
}

TEST(LogFile, TimesTheRepeatsOnTheSteadyClockWhateverTheDateDoes) {
    const TempFolder folder;
    const fs::path path = folder.Path() / "game.log";
    {
        const LogFile file(folder.Path(), "game");
        Log::Warning("again");
        WallClock::Shift(-3600);  // The date set back an hour.
        SteadyClock::Shift(LogFile::kRepeatSeconds / 2);
        Log::Warning("again");
        SteadyClock::Shift(LogFile::kRepeatSeconds / 2);
        Log::Warning("again");
        EXPECT_THAT(Lines(path),
                    ElementsAre("2026-06-15 12:00:00 warning: again",
                                "2026-06-15 11:00:00 warning: again (repeated 2 times since 12:00:00)", ""));

        WallClock::Shift(2 * 3600);  // And on by two hours, while no time passes.
        Log::Warning("again");
    }
    EXPECT_THAT(Lines(path), ElementsAre("2026-06-15 12:00:00 warning: again",
                                         "2026-06-15 11:00:00 warning: again (repeated 2 times since 12:00:00)",
                                         "2026-06-15 13:00:00 warning: again (repeated once since 11:00:00)", ""));
}

TEST(LogFile, KeepsALaterLineAfterAFloodOfOne) {
    const TempFolder folder;
    {
        const LogFile file(folder.Path(), "server");
        for (int frame = 0; frame < 30'000; ++frame) Log::Warning("[Server]Dropped an unreadable frame");
        Log::Warning("[Server]Dropped an oversized frame");
    }
    EXPECT_THAT(Names(folder.Path()), ElementsAre("server.log"));
    EXPECT_THAT(Lines(folder.Path() / "server.log"),
                ElementsAre(EndsWith(" warning: [Server]Dropped an unreadable frame"),
                            EndsWith(" warning: [Server]Dropped an oversized frame"),
                            EndsWith(" warning: [Server]Dropped an unreadable frame (repeated 29999 times since "
                                     "12:00:00)"),
                            ""));
}

TEST(LogFile, CountsTheLinesOfSeveralThreads) {
    const TempFolder folder;
    constexpr int kTimes = 1000;
    const std::vector<std::string> names = {"one", "two", "three", "four"};
    {
        const LogFile file(folder.Path(), "server");
        std::vector<std::jthread> threads;
        for (const std::string& name : names) {
            threads.emplace_back([&name] {
                for (int time = 0; time < kTimes; ++time) Log::Warning("from thread " + name);
            });
        }
    }
    std::vector<std::string> lines = Lines(folder.Path() / "server.log");
    std::ranges::sort(lines);
    std::vector<std::string> expected = {""};
    for (const std::string& name : names) {
        expected.push_back("2026-06-15 12:00:00 warning: from thread " + name);
        expected.push_back(Format("2026-06-15 12:00:00 warning: from thread {0} (repeated {1} times since 12:00:00)",
                                  name, kTimes - 1));
    }
    std::ranges::sort(expected);
    EXPECT_EQ(lines, expected);
}

TEST(LogFile, SaysOnceOnTheTerminalThatItCannotWriteAndLaterWhatItMissed) {
    const TempFolder folder;
    const fs::path path = folder.Path() / "game.log";
    fs::create_symlink("/dev/full", path);
    const LogFile file(folder.Path(), "game");

    testing::internal::CaptureStderr();
    for (const char* line : {"one", "two", "three"}) Log::Warning(line);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              Format("error: Cannot write the log file {0}: no space left on device; its lines are left out until it "
                     "can be written\n",
                     path.string()));

    fs::remove(path);
    Log::Warning("four");
    EXPECT_THAT(Lines(path), ElementsAre("2026-06-15 12:00:00 warning: 3 lines were left out of this log: no space "
                                         "left on device",
                                         "2026-06-15 12:00:00 warning: four", ""));
}

TEST(LogFile, NamesTheFileAndTheCauseWhenItCannotOpen) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "game.log");
    try {
        const LogFile file(folder.Path(), "game");
        ADD_FAILURE() << "It opened a folder";
    } catch (const std::exception& error) {
        EXPECT_EQ(error.what(),
                  Format("Cannot open the log file {0}: is a directory", (folder.Path() / "game.log").string()));
    }
}

TEST(Log, PutsOnlyFailuresOnTheTerminalUnlessVerbose) {
    for (const bool isVerbose : {false, true}) {
        Log::SetVerbose(isVerbose);
        testing::internal::CaptureStderr();
        Log::Info("chatter");
        Log::Warning("a warning");
        Log::Error("a failure");
        const std::string terminal = testing::internal::GetCapturedStderr();
        Log::SetVerbose(false);
        if (isVerbose) {
            EXPECT_EQ(terminal, "info: chatter\nwarning: a warning\nerror: a failure\n");
        } else {
            EXPECT_EQ(terminal, "error: a failure\n");
        }
    }
}

}  // namespace
}  // namespace platform
