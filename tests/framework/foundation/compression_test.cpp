/*
 * Tests the zlib helper on byte arrays, texts and streams, and the zip helper on whole folder
 * trees. The zlib part compares with a fixed stream and then cuts or damages it. The Zip fixture
 * uses libzip directly to build archives the helper itself would not write and to list the entries
 * of those it did, so writer and reader are not checked merely against each other.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include <sstream>

#include "framework/foundation/compression/gzip_helper.h"
#include "framework/foundation/compression/zlib_helper.h"
#include "platform/base/prelude.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

namespace fs = std::filesystem;
using platform::ReadFile, platform::WriteFile;

// A stored block of RFC 1951 between the header and the checksum of RFC 1950.
TEST(Zlib, ReadsAndWritesTheStandardStream) {
    const Bytes stream{0x78, 0x01, 0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c', 0x02, 0x4D, 0x01, 0x27};
    // Level 0 stores the text uncompressed, which makes the output predictable byte for byte.
    EXPECT_EQ(ZlibHelper::CompressBytes(AsBytes("abc"), 0), stream);
    EXPECT_EQ(ZlibHelper::DecompressString("eJxLTEoGAAJNASc="), "abc");

    // Tries each shortened length from 1 to 13, so a stream that ends early is refused wherever it
    // breaks off.
    for (size_t length = 1; length < stream.size(); ++length)
        EXPECT_THROW(ZlibHelper::DeCompressBytes(ByteView(stream).first(length)), Error) << length;
    Bytes damaged = stream;
    // Changes the stored 'b' and leaves the structure intact, so the checksum is what gives the
    // damage away.
    damaged[8] = 'x';
    EXPECT_THROW(ZlibHelper::DeCompressBytes(damaged), Error);
}

TEST(Zlib, CarriesTextsOfSeveralChunks) {
    std::string text;
    // Makes about 53,000 bytes. The two-byte "é" between numbers of varying length may fall across
    // the edge of a chunk.
    for (int i = 0; i < 9000; ++i) text += ToText(i) + "é";
    EXPECT_EQ(ZlibHelper::DecompressString(ZlibHelper::CompressString(text, 9)), text);

    std::stringstream input(text), output;
    ZlibHelper::CopyStream(input, output);
    EXPECT_EQ(output.str(), text);
}

class Zip : public testing::Test {
protected:
    // Every file holds "data".
    void WriteArchive(std::initializer_list<std::string> names, const char* password = nullptr) {
        // Truncating lets one test call this repeatedly, each time starting from an empty archive.
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& name : names) {
            // The last argument of zip_source_buffer tells libzip not to free the data. It is read
            // when the archive is closed, which a string literal outlives.
            const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, "data", 4, 0), 0);
            if (password) zip_file_set_encryption(zip, index, ZIP_EM_TRAD_PKWARE, password);
        }
        // Closing is what writes the file, so errors show up here. ASSERT_EQ returns from this
        // helper alone, not from the calling test.
        ASSERT_EQ(zip_close(zip), 0);
    }

    std::vector<std::string> EntryNames() {
        zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
        std::vector<std::string> names;
        // The names belong to the open archive, so they are copied before zip_discard frees it.
        for (int i = 0; i < zip_get_num_entries(zip, 0); ++i) names.push_back(zip_get_name(zip, i, 0));
        zip_discard(zip);
        return names;
    }

    // Must stay above the next two members, which are initialized from it.
    const fs::path root = platform::Folders::Data();
    const fs::path archive = root / "test.zip";
    const fs::path out = root / "out";
    test::LogCapture log;
};

TEST_F(Zip, PacksAndUnpacksATree) {
    const std::string large(5000, 'x');
    WriteFile(root / "F/z", "first");
    WriteFile(root / "F/z.meta", "left out");
    WriteFile(root / "F/S/刀", large);

    ASSERT_TRUE(GZipHelper::ZipAll(root / "F", archive));
    // The packed folder is itself the top entry, folders get entries of their own, and the .meta
    // file is left out.
    EXPECT_THAT(EntryNames(), testing::ElementsAre("F/", "F/z", "F/S/", "F/S/刀"));
    ASSERT_TRUE(GZipHelper::UnZip(archive, out));
    EXPECT_EQ(ReadFile(out / "F/z"), "first");
    EXPECT_EQ(ReadFile(out / "F/S/刀"), large);
    EXPECT_FALSE(GZipHelper::ZipAll(root / "absent", archive));
}

TEST_F(Zip, NoEntryLeavesTheFolder) {
    // The first four names point outside the target by parent steps, a backslash or an absolute
    // path. They are not written, yet UnZip still succeeds. "..fine" merely begins with dots and
    // is an ordinary file name.
    WriteArchive({"../up", "..\\back", "a/../../deep", (root / "absolute").string(), "..fine"});
    EXPECT_TRUE(GZipHelper::UnZip(archive, out));
    for (const char* name : {"up", "back", "deep", "absolute"}) EXPECT_FALSE(fs::exists(root / name)) << name;
    EXPECT_EQ(ReadFile(out / "..fine"), "data");
}

TEST_F(Zip, FailsWithOneErrorLineUnlessTheArchiveIsMissing) {
    EXPECT_FALSE(GZipHelper::UnZip(archive, out));
    // A missing archive fails without an error line; the three later failures log one each.
    EXPECT_EQ(log.Errors().size(), 0u);

    WriteArchive({"locked"}, "word");
    EXPECT_TRUE(GZipHelper::UnZip(archive, out, "word"));
    EXPECT_EQ(ReadFile(out / "locked"), "data");
    EXPECT_FALSE(GZipHelper::UnZip(archive, out, "wrong"));
    // The archive has no entry for the folder itself, and unpacking the file fails.
    WriteArchive({"no folder/file"});
    EXPECT_FALSE(GZipHelper::UnZip(archive, out));
    // A zip file keeps its directory at the end, so half a file has lost it.
    fs::resize_file(archive, fs::file_size(archive) / 2);
    EXPECT_FALSE(GZipHelper::UnZip(archive, out));
    EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
}  // namespace banyox
