// Data folders: whether one can be used, and holding one for a single program.
#include "platform/base/files.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "tests/support/support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(PrepareSaveFolder, CreatesAMissingFolderOrSaysWhyNot) {
    const TempFolder scratch;
    const fs::path file = scratch.Path() / "a-file";
    WriteFile(file, "");
    // Root passes the permission check, so its attempt fails later, inside /proc itself. Another
    // user is stopped earlier, and the reason then names the parent that refused.
    const std::string proc =
        geteuid() == 0 ? "cannot create it: no such file or directory" : "/proc: permission denied";
    const struct {
        fs::path folder;
        std::string why;
    } cases[] = {
        {scratch.Path() / "new" / "deeper", ""},
        {scratch.Path() / "new" / "deeper", ""},  // Now there.
        {file, "not a folder"},
        {file / "below", file.string() + ": not a folder"},
        // The system's own cause, even where rights would allow it.
        {"/proc/nowhere", proc},
    };
    // The order matters: the second case needs the folder the first one made. An empty reason
    // means the folder can be used.
    for (const auto& [folder, why] : cases) EXPECT_EQ(PrepareSaveFolder(folder), why) << folder;
    // Compared for equality, so a single permission bit for group or others would fail this.
    EXPECT_EQ(fs::status(scratch.Path() / "new" / "deeper").permissions(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists("/proc/nowhere"));
}

TEST(FolderClaim, HoldsAFolderForOneAtATime) {
    const TempFolder scratch;
    std::optional<FolderClaim> first = FolderClaim::Take(scratch.Path());
    ASSERT_TRUE(first);
    // A claim held by this same process also counts, and a taken folder gives an empty optional,
    // not an exception.
    EXPECT_FALSE(FolderClaim::Take(scratch.Path()));
    first.reset();
    EXPECT_TRUE(FolderClaim::Take(scratch.Path()));

    // A folder that isn't there throws, which keeps it distinct from one already claimed.
    EXPECT_THAT([&] { FolderClaim::Take(scratch.Path() / "missing"); },
                testing::ThrowsMessage<Error>(HasSubstr("missing: No such file or directory")));
}

}  // namespace
}  // namespace platform
