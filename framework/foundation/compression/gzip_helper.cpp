/*
 * Packs a folder tree into a zip archive through libzip and unpacks one entry by entry. Packing
 * first registers folders and file buffers with the open archive; the data is compressed and
 * written when the archive is closed, so the buffers have to live until then. A file that cannot
 * be added makes the packing result false, while trouble with the archive itself throws. Unpacking
 * turns each standard exception into an error line and false.
 */
#include "framework/foundation/compression/gzip_helper.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>

#include "framework/core/log/log_util.h"
#include "framework/foundation/storage/io_util.h"
#include "platform/base/files.h"

namespace banyox::GZipHelper {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr std::size_t kChunkSize = 2048;
constexpr std::uintmax_t kMaxFileSize = std::numeric_limits<std::int32_t>::max();

// The deleter is zip_discard, so an archive left behind by an exception is dropped without writing
// its pending changes.
Archive OpenArchive(const std::string& file, int flags) {
    int code = 0;
    Archive archive(zip_open(file.c_str(), flags, &code), zip_discard);
    if (archive) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // A failed open leaves no archive to ask for the reason, so it is built from the code. The
    // text is copied because zip_error_fini may free it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error(Format("Cannot open the archive {0}: {1}", file, reason));
}

void Check(bool succeeded, zip_t* archive, std::string_view name) {
    if (!succeeded) throw Error(Format("{0}: {1}", name, zip_strerror(archive)));
}

// Adds one folder tree to an archive, depth first. Must outlive the closing of the archive, which
// is when the files' contents are compressed.
class ZipRecursiver {
public:
    // The canonical path gives even a folder passed as "." a real name and a parent, which
    // EntryName relies on.
    ZipRecursiver(const fs::path& folder, zip_t* archive) : folderToZip_(fs::canonical(folder)), zipStream_(archive) {}

    bool Zip() { return Recursive(folderToZip_); }

private:
    // Adds the folder's own entry, then its files, then its subfolders. Each all_of stops at its
    // first failure, but the subfolders are still walked after a file has failed, because both
    // results are worked out before they are combined.
    bool Recursive(const fs::path& folder) {
        const std::string name = EntryName(folder);
        // The folder entry goes in ahead of its contents. ExtractAll makes folders as it meets
        // such entries, so the files find theirs in place, and an empty folder survives the round
        // trip.
        Check(zip_dir_add(zipStream_, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0, zipStream_, name);

        // Sorted, so that the same tree gives the same order on every file system.
        std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
        std::ranges::sort(entries);
        const bool filesAdded = std::ranges::all_of(entries, [this](const fs::directory_entry& entry) {
            // Folders count as done here and are left to the second pass. The ".meta" test comes
            // after that, so a folder whose name ends that way is still packed.
            return entry.is_directory() || entry.path().string().ends_with(".meta") || AddFile(entry.path());
        });
        const bool foldersAdded = std::ranges::all_of(entries, [this](const fs::directory_entry& entry) {
            return !entry.is_directory() || Recursive(entry.path());
        });
        return filesAdded && foldersAdded;
    }

    bool AddFile(const fs::path& file) {
        try {
            if (fs::file_size(file) > kMaxFileSize) return false;
            contents_.push_back(platform::ReadFile(file));
        } catch (const std::exception&) {
            return false;
        }
        // The last argument, 0, leaves the buffer in our hands: libzip keeps a pointer into
        // contents_ and does not free it.
        zip_source_t* source = zip_source_buffer(zipStream_, contents_.back().data(), contents_.back().size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(zipStream_, EntryName(file).c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // zip_file_add takes over the source only when it succeeds, so after a failure it has to
        // be freed here.
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        return zip_set_file_compression(zipStream_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, Level) == 0;
    }

    // Names are relative to the parent of the packed folder, which keeps the folder's own name on
    // top: with /a/b packed, /a/b/c/d.txt becomes "b/c/d.txt".
    std::string EntryName(const fs::path& path) const {
        return path.lexically_relative(folderToZip_.parent_path()).generic_string();
    }

    fs::path folderToZip_;
    zip_t* zipStream_;
    // A deque, because adding at its end leaves the earlier strings where they are. In a vector,
    // growth could move them and break the pointers that libzip holds.
    std::deque<std::string> contents_;
};

void ExtractFile(zip_t* archive, zip_uint64_t index, const fs::path& target) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    Check(entry != nullptr, archive, target.string());
    std::ofstream output(target, std::ios::binary);
    std::array<char, kChunkSize> chunk{};
    zip_int64_t count = 0;
    while (output && (count = zip_fread(entry.get(), chunk.data(), chunk.size())) > 0)
        output.write(chunk.data(), count);
    // The loop ends at the end of the entry (0), on a read error (negative) or when the output
    // fails. A read error is told apart here; a write error is left to the check after closing.
    if (count < 0) throw Error(Format("{0}: {1}", target.string(), zip_file_strerror(entry.get())));
    // Closing flushes the last buffered bytes, so a full disk may show only now. The stream is
    // therefore tested afterwards.
    output.close();
    if (!output) throw Error(Format("Cannot write {0}", target.string()));
}

void ExtractAll(const std::string& file, const fs::path& folder, const std::string& password) {
    fs::create_directories(folder);
    const Archive archive = OpenArchive(file, ZIP_RDONLY);
    if (!password.empty()) Check(zip_set_default_password(archive.get(), password.c_str()) == 0, archive.get(), file);

    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* stored = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        Check(stored != nullptr, archive.get(), file);
        std::string name = stored;
        // Done before the check, so that the path checked is the path written: "a\b.txt" becomes
        // "a/b.txt".
        std::ranges::replace(name, '\\', '/');
        if (!IOUtil::StaysInsideFolder(name)) continue;
        if (name.ends_with('/')) {
            fs::create_directories(folder / name);
        } else {
            ExtractFile(archive.get(), index, folder / name);
        }
    }
}

}  // namespace

bool ZipAll(const std::string& folderToZip, const std::string& zipedFile) {
    if (!fs::is_directory(folderToZip)) return false;
    Archive archive = OpenArchive(zipedFile, ZIP_CREATE | ZIP_TRUNCATE);
    ZipRecursiver recursiver(folderToZip, archive.get());
    // An incomplete walk does not stop the closing: the archive is still written with what was
    // added, and the caller learns of the gap from the result.
    const bool complete = recursiver.Zip();
    // A failed zip_close leaves the archive open, so its message can still be read and the deleter
    // still discards it. Ownership is given up only after success.
    Check(zip_close(archive.get()) == 0, archive.get(), zipedFile);
    static_cast<void>(archive.release());  // closing has freed it
    return complete;
}

// A missing archive gives false without an error line. Files extracted before a failure stay on
// disk.
bool UnZip(const std::string& fileToUnZip, const std::string& zipedFolder, const std::string& password) {
    try {
        if (!fs::is_regular_file(fileToUnZip)) return false;
        ExtractAll(fileToUnZip, zipedFolder, password);
        return true;
    } catch (const std::exception& error) {
        LogUtil::LogError(error.what());
        return false;
    }
}

}  // namespace banyox::GZipHelper
