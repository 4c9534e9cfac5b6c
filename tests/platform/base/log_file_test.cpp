// What a run leaves on the terminal and in its log file.
#include "platform/base/log_file.h"

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

std::vector<std::string> Lines(const std::filesystem::path& file) { return Split(ReadFile(file), '\n'); }

TEST(LogFile, KeepsWarningsAndFailuresOfTheLastRuns) {
    const TempFolder folder;
    for (int run = 1; run <= LogFile::kKeptRuns + 2; ++run) {
        const LogFile file(folder.Path(), "game");
        Log::Info("chatter");
        Log::Warning(Format("run {0}", run));
        Log::Write(LogKind::Exception, "thrown", "a hook");
    }
    Log::Warning("after the last run");

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("game.1.log", "game.2.log", "game.3.log", "game.4.log", "game.log"));
    EXPECT_THAT(Lines(folder.Path() / "game.log"),
                ElementsAre(EndsWith(" warning: run 7"), EndsWith(" error: thrown"), "    in a hook", ""));
    EXPECT_THAT(Lines(folder.Path() / "game.4.log").front(), EndsWith(" warning: run 3"));
}

TEST(LogFile, StopsAtItsCapWithALineThatSaysSo) {
    const TempFolder folder;
    const LogFile file(folder.Path(), "game");
    const std::string line(1000, 'x');
    for (size_t written = 0; written < 2 * LogFile::kMaxBytes; written += line.size()) Log::Warning(line);

    const std::string text = ReadFile(file.Path());
    EXPECT_LE(text.size(), LogFile::kMaxBytes);
    EXPECT_THAT(text, EndsWith(" The rest of this run's log is left out.\n"));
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
