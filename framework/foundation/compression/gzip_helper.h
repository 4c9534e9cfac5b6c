// Packs a folder tree into a zip archive and unpacks one. Entry names are UTF-8. There is no shared
// state, so any thread may call these.
#pragma once

#include <string>

namespace banyox::GZipHelper {

inline constexpr int Level = 5;

// Every entry lies under a top folder named like the packed one; ".meta" files are left out. False
// when the folder is missing or a file cannot be read; throws when the archive cannot be written.
bool ZipAll(const std::string& folderToZip, const std::string& zipedFile);

// Makes the folder if need be and replaces the files in it. An entry that would land outside it is
// skipped. False when the archive is missing or, with an error line, when anything else fails.
bool UnZip(const std::string& fileToUnZip, const std::string& zipedFolder, const std::string& password = {});

}  // namespace banyox::GZipHelper
