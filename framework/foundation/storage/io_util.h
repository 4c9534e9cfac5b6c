// Folder helpers. Whole files are read and written with platform/base/files.h.
#pragma once

#include <string>
#include <string_view>

namespace banyox::IOUtil {

// Empties the folder, files first, and leaves it standing. Throws when it is missing or something cannot be deleted.
void DeleteTargetFolderTheAllFileAndFolder(const std::string& path);

// Whether a relative name from outside can be put behind a folder: not empty, not absolute, and with no "..".
// A backslash counts as a separator.
bool StaysInsideFolder(std::string_view name);

}  // namespace banyox::IOUtil
