// The program's folders, and reading and writing whole files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string_view AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Set them before anything reads them.
class Folders {
public:
    // Saved data: "tarvok" in the XDG data folder unless set. Created on demand, for its owner only.
    static std::filesystem::path Data();
    static void SetData(std::filesystem::path folder);
    // Where saved data goes unless set: XDG_DATA_HOME, else ~/.local/share, then "tarvok". Not created; throws an
    // error for the user when there is no home folder.
    static std::filesystem::path DefaultData();

    // The baked assets: "assets" beside the program unless set.
    static std::filesystem::path Assets();
    static void SetAssets(std::filesystem::path folder);

    // Where the running program lies.
    static std::filesystem::path Program();
};

// A new private folder that is removed, with all it holds, when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Each throws an error that names the file.
std::string ReadFile(const std::filesystem::path& file);
// Replaces the file atomically, readable by its owner only; missing folders are created. It is written to a draft
// beside it, "<file>.new", which a failure removes.
void WriteFile(const std::filesystem::path& file, std::string_view content);
void CreatePrivateFolder(const std::filesystem::path& folder);
// Creates the folder, for its owner only, when it is missing, and says why files cannot be saved in it: the reason
// the system gave, after the folder it concerns when that is another. Empty when they can.
std::string PrepareSaveFolder(const std::filesystem::path& folder);

// Holds a folder for this process alone, so that two programs never share one folder of saved data. The system lets
// go of it when the process ends, however it ends.
class FolderClaim {
public:
    // Empty when another holds the folder. Throws an error with the cause when the folder cannot be opened.
    static std::optional<FolderClaim> Take(const std::filesystem::path& folder);
    FolderClaim(FolderClaim&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FolderClaim& operator=(FolderClaim&&) = delete;
    ~FolderClaim();

private:
    explicit FolderClaim(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

// The system's reason for the errno `error`, in lower case, to follow a colon.
std::string SystemReason(int error);

// Whether a name from outside is safe as one path element: letters, digits, '-', '_' and '.', not starting with '.'.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
