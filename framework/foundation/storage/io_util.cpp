#include "framework/foundation/storage/io_util.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/text.h"

namespace banyox::IOUtil {

void DeleteTargetFolderTheAllFileAndFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::vector<fs::directory_entry> entries{fs::directory_iterator(path), fs::directory_iterator()};
    std::ranges::stable_partition(entries, [](const fs::directory_entry& entry) { return !entry.is_directory(); });
    for (const fs::directory_entry& entry : entries) fs::remove_all(entry);
}

bool StaysInsideFolder(std::string_view name) {
    const std::string path = platform::ReplaceAll(name, "\\", "/");
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
    return std::ranges::count(platform::Split(path, '/'), "..") == 0;
}

}  // namespace banyox::IOUtil
