// The program's folders, and reading and writing whole files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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
// Replaces the file atomically, readable by its owner only; missing folders are created.
void WriteFile(const std::filesystem::path& file, std::string_view content);
void CreatePrivateFolder(const std::filesystem::path& folder);
// Why files cannot be saved in that folder, or in the one that would be created there; empty when they can.
std::string WhyNotWritableFolder(const std::filesystem::path& folder);

// Whether a name from outside is safe as one path element: letters, digits, '-', '_' and '.', not starting with '.'.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
