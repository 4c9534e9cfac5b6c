/*
 * Locates the program's folders and handles files through POSIX calls, which gives control over
 * permissions, locks and atomic replacement. Most failures pass their errno to ThrowFileError,
 * while PrepareSaveFolder returns its reason as text. Folders::Data, TempFolder and WriteFile all
 * make missing folders through CreatePrivateFolder. A FolderClaim lasts as long as its descriptor
 * stays open.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/immortal.h"
#include "platform/base/random.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// An empty path means that none was chosen, and the default applies.
struct ChosenFolders {
    fs::path data;
    fs::path assets;
};

// `error` is the errno of the call that failed, taken before any other call could change it.
[[noreturn]] void ThrowFileError(std::string_view action, const fs::path& file, int error) {
    throw Error(Format("Cannot {0} {1}: {2}", action, file.string(), std::generic_category().message(error)));
}

class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor from programs this one starts. The mode matters only with
    // O_CREAT, and lets the owner alone read and write a new file.
    OpenFile(const fs::path& file, int flags) : descriptor(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        // Throwing from the constructor means the destructor never runs, so close() is not given a
        // negative descriptor.
        if (descriptor < 0) ThrowFileError("open", file, errno);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

}  // namespace

fs::path Folders::DefaultData() {
    // A relative XDG_DATA_HOME is passed over, as if it were not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "tarvok";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tarvok";
    throw Error("There is no home folder to save in; give one with --data-dir");
}

fs::path Folders::Data() {
    const fs::path& chosen = Immortal<ChosenFolders>().data;
    fs::path folder = chosen.empty() ? DefaultData() : chosen;
    CreatePrivateFolder(folder);
    return folder;
}

fs::path Folders::Assets() {
    const fs::path& chosen = Immortal<ChosenFolders>().assets;
    return chosen.empty() ? Program() / "assets" : chosen;
}

void Folders::SetData(fs::path folder) { Immortal<ChosenFolders>().data = std::move(folder); }
void Folders::SetAssets(fs::path folder) { Immortal<ChosenFolders>().assets = std::move(folder); }
// The link names the running binary, so the result does not depend on the working directory.
fs::path Folders::Program() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TempFolder::TempFolder() : path_(fs::temp_directory_path() / ("tarvok-" + Random::SecureHex(8))) {
    CreatePrivateFolder(path_);
}

TempFolder::~TempFolder() {
    // Taking the error code keeps remove_all from throwing file system errors out of a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ReadFile(const fs::path& file) {
    const OpenFile input(file, O_RDONLY);
    std::string content;
    char buffer[1 << 16];
    // A count of 0 is the end of the file and ends the loop. -1 enters the body, where EINTR just
    // leads to another read.
    while (const ssize_t count = read(input.descriptor, buffer, sizeof(buffer))) {
        if (count < 0 && errno != EINTR) ThrowFileError("read", file, errno);
        if (count > 0) content.append(buffer, count);
    }
    return content;
}

void WriteFile(const fs::path& file, std::string_view content) {
    CreatePrivateFolder(file.parent_path());
    // The draft lies in the same folder because rename() cannot move a file to another file
    // system.
    const fs::path draft = file.string() + ".new";
    const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        while (!content.empty()) {
            const ssize_t count = write(output.descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) ThrowFileError("write", file, errno);
            // One write may take only part of the content; the rest goes in the next round.
            if (count > 0) content.remove_prefix(count);
        }
        // The data has to reach the disk before the rename, or a crash could leave the file's name
        // on incomplete content. Until the rename succeeds, the old file stays as it was.
        if (fdatasync(output.descriptor) != 0 || rename(draft.c_str(), file.c_str()) != 0)
            ThrowFileError("replace", file, errno);
    } catch (const Error&) {
        // A part-written draft would hold the space that a full disk lacks, and be mistaken for a file of ours.
        unlink(draft.c_str());
        throw;
    }
}

void CreatePrivateFolder(const fs::path& folder) {
    std::error_code ignored;
    // This also ends the recursion: for a relative "a/b" it goes to "a" and then to an empty path.
    if (folder.empty() || fs::is_directory(folder, ignored)) return;
    CreatePrivateFolder(folder.parent_path());
    if (mkdir(folder.c_str(), S_IRWXU) == 0) return;
    // Copied at once, since is_directory may change errno.
    const int error = errno;
    // Another may have made it in the meantime.
    if (error == EEXIST && fs::is_directory(folder, ignored)) return;
    ThrowFileError("create", folder, error);
}

std::string PrepareSaveFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::path target = fs::absolute(folder, ignored);
    // A trailing slash leaves an empty last element, so "/a/b/" becomes "/a/b". The root has no
    // relative path and stays as it is.
    if (!target.has_filename() && target.has_relative_path()) target = target.parent_path();
    // The folder itself, or the nearest one above it that exists, in which it would be created.
    fs::path existing = target;
    while (!fs::exists(existing, ignored) && existing.has_relative_path()) existing = existing.parent_path();
    const auto concerning = [&](const fs::path& place) { return place == target ? "" : place.string() + ": "; };
    if (!fs::is_directory(existing, ignored)) return concerning(existing) + "not a folder";
    // Adding an entry to a folder takes both the right to write and the right to search it.
    if (access(existing.c_str(), W_OK | X_OK) != 0) {
        const int error = errno;
        return concerning(existing) + SystemReason(error);
    }

    // Rights are not the whole story (root passes any check, and some file systems take no new folders): only
    // making the folder tells.
    std::vector<fs::path> missing;
    // Runs upwards from the target, and the next loop goes backwards so that parents come first:
    // for /a/b/c where only /a exists, it makes /a/b and then /a/b/c. When the target exists the
    // list is empty.
    for (fs::path step = target; step != existing; step = step.parent_path()) missing.push_back(step);
    for (auto step = missing.rbegin(); step != missing.rend(); ++step) {
        if (mkdir(step->c_str(), S_IRWXU) == 0) continue;
        const int error = errno;
        // A folder that appeared since the search above is as good as one made here.
        if (error == EEXIST && fs::is_directory(*step, ignored)) continue;
        return concerning(*step) + "cannot create it: " + SystemReason(error);
    }
    return "";
}

std::optional<FolderClaim> FolderClaim::Take(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) ThrowFileError("open the folder", folder, errno);
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. The lock belongs to
    // this opening of the folder, so a second Take in the same process finds it held too.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderClaim(descriptor);
    // Saved before close(), which may change errno.
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) return std::nullopt;
    ThrowFileError("claim the folder", folder, error);
}

FolderClaim::~FolderClaim() {
    // A claim that was moved from holds -1 and must not close anything; closing the descriptor is
    // what releases the lock.
    if (descriptor_ >= 0) close(descriptor_);
}

std::string SystemReason(int error) {
    std::string reason = std::generic_category().message(error);
    // Changes the first letter only: "No such file or directory" becomes "no such file or
    // directory". tolower needs an unsigned value, as a negative char is outside its range.
    reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
    return reason;
}

bool IsPlainFileName(std::string_view name) {
    constexpr size_t kLongestName = 200;
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    };
    // The test for an empty name has to come before front(). With no '/' allowed and no '.' in
    // front, a name such as "../x" or ".." cannot lead out of its folder.
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

}  // namespace platform
