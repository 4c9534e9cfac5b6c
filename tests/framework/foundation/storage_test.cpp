/*
 * Covers what the game keeps on disk: preferences, folders, and the text and INI parsers, along
 * with the deep copy of described objects. The preference tests check the stored form and the log
 * as well as the value read back. The file tests work below the data folder and create their own
 * input there.
 */
#include <gmock/gmock.h>

#include "framework/core/app/app_const.h"
#include "framework/foundation/storage/ini_data_parser.h"
#include "framework/foundation/storage/io_util.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/foundation/storage/txt_data_parser.h"
#include "framework/foundation/time/date_time.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

namespace fs = std::filesystem;
using platform::Folders, platform::WriteFile;
using testing::ElementsAre;

// Holds one field of each awkward kind for the JSON conversion: one that may be absent, a time and
// a value behind a pointer.
struct Visit {
    std::optional<std::string> name;
    DateTime time;
    std::shared_ptr<int> count;
};
// Names the members for reflection, since C++ can't list them itself. The stored JSON shows them
// in this order.
BOOST_DESCRIBE_STRUCT(Visit, (), (name, time, count))

TEST(PrefsUtil, StoresFalseAsTwoAndObjectsAsJson) {
    test::LogCapture log;
    EXPECT_TRUE(PrefsUtil::ReadBool("flag", true));
    EXPECT_EQ(PrefsUtil::ReadObject<Visit>("visit"), std::nullopt);
    PrefsUtil::WriteBool("flag", false);
    EXPECT_FALSE(PrefsUtil::ReadBool("flag", true));
    // False is stored as 2, so it can be told from a missing key, for which the caller's default
    // is returned.
    EXPECT_EQ(PrefsUtil::ReadInt("flag"), 2);
    // The list is complete: reading the missing flag logged nothing, whereas reading the missing
    // object did.
    EXPECT_THAT(log.Lines(),
                ElementsAre("[PrefsUtil ReadObject]Key: visit, Not Has Key", "[PrefsUtil WriteBool]Key: flag\nFalse",
                            "[PrefsUtil ReadBool]Key: flag\nFalse", "[PrefsUtil ReadInt]Key: flag\n2"));

    PrefsUtil::WriteObject("visit", Visit{{}, DateTime(2020, 1, 3, 14, 5, 9), std::make_shared<int>(3)});
    // An absent name becomes null, the pointer is replaced by the number it points to, and hour 14
    // is written as 02.
    EXPECT_EQ(PrefsUtil::ReadString("visit"), R"({"name":null,"time":"2020/01/03 02:05:09","count":3})");
    EXPECT_EQ(*PrefsUtil::ReadObject<Visit>("visit").value().count, 3);
    EXPECT_THROW(PrefsUtil::ReadObject<int>("visit"), Error);
    // An empty text counts as no object, unlike a value of the wrong type, which throws.
    PrefsUtil::WriteString("visit", "");
    EXPECT_EQ(PrefsUtil::ReadObject<Visit>("visit"), std::nullopt);
    EXPECT_TRUE(log.Contains("Key: visit, Data Is Null"));
}

TEST(PrefsUtil, KeepsLoginSecretsOutOfTheLog) {
    test::LogCapture log;
    for (const char* key : {"LoginCtrl_localUid", "Channel_newAidTest"}) {
        PrefsUtil::WriteString(key, "s3cret");
        EXPECT_EQ(PrefsUtil::ReadString(key), "s3cret");
    }
    // Two keys, each written and read, still give four lines; just the value is withheld.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST(ObjectUtil, ADeepCopySharesNothing) {
    const Visit original{"name", {}, std::make_shared<int>(3)};
    const Visit copy = ObjectUtil::DeepCopy(original);
    *original.count = 4;
    // A plain copy would share the int through the pointer and show 4 here.
    EXPECT_EQ(*copy.count, 3);
    EXPECT_EQ(copy.name, "name");
}

TEST(Paths, BundlesMoveToTheDataFolderOutsideDevelopMode) {
    const std::string data = Folders::Data();
    Folders::SetAssets("/shipped/");
    EXPECT_EQ(PathUtil::PlatformDataPath(), "/shipped/www/android/");
    AppConst::IsDevelopMode = false;
    EXPECT_EQ(PathUtil::PlatformDataPath(), data + "/www/android/");
}

TEST(IOUtil, EmptiesAFolderWithoutFollowingLinks) {
    const fs::path folder = Folders::Data() / "folder", outside = Folders::Data() / "outside";
    // The folder doesn't exist yet, and that is an error rather than an empty success.
    EXPECT_ANY_THROW(IOUtil::DeleteTargetFolderTheAllFileAndFolder(folder));
    for (const fs::path& file : {folder / "a", folder / "sub/b", outside / "kept"}) WriteFile(file, "x");
    // Deleting through this link would take "kept" with it. Only the link itself may go.
    fs::create_directory_symlink(outside, folder / "link");

    IOUtil::DeleteTargetFolderTheAllFileAndFolder(folder);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fs::exists(outside / "kept"));
}

TEST(TxtDataParser, SplitsAtEveryEqualsSign) {
    const std::string file = Folders::Data() / "data.txt";
    // Holds a byte order mark, outer spaces and both "\r\n" and a lone "\r" as line ends. The mark
    // and the outer spaces are dropped, but spaces beside an equals sign stay, so the key below is
    // "key " with its space.
    WriteFile(file, "\xEF\xBB\xBF a=b=c \r\n\rkey = v\n");
    const TxtDataParser parser(file);
    EXPECT_THAT(std::vector(parser.begin(), parser.end()), ElementsAre("a=b=c", "", "key = v"));
    EXPECT_THAT(parser.GetValue("a"), testing::Pointee(ElementsAre("b", "c")));
    EXPECT_THAT(parser.GetValue("key "), testing::Pointee(ElementsAre(" v")));

    test::LogCapture log;
    // One blank line was accepted above; with two the constructor throws and logs an error.
    WriteFile(file, "a\n\n\n");
    EXPECT_THROW(TxtDataParser{file}, Error);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(IniDataParser, WritesBackWhatItRead) {
    IniDataParser ini("; lost\n# note\n[z]\r\na = 1\nb=v=w # too\n[ s ]\n=x\n[]\n// top\nk=1\nm=2\nk=3\n");
    ini.Set("z", "a", "2");
    ini.Remove("m");
    EXPECT_EQ(ini.Get("z", "b"), "v=w # too");
    EXPECT_FALSE(ini.Has("s", ""));
    // The unnamed section comes first, and "[]" returned to it, so k stands there with its later
    // value. Only the first equals sign splits a line, which leaves "v=w # too" whole. Of the two
    // comments at the top, the second survives.
    EXPECT_EQ(ini.GetString(), "k=3\n[ s ]\n=x\n[z]\n# note\na=2\nb=v=w # too\n");

    EXPECT_THAT([&] { ini.InitFormString("a=1\n\noops"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("initialize is error : 3 行填写错误, 注释")));
    // The blank line counts towards the reported number 3. What was read before the bad line
    // stays, and the earlier contents are gone.
    EXPECT_EQ(ini.GetString(), "a=1\n");

    const std::string file = Folders::Data() / "new.ini";
    ini.InitFormFile(file, EncodeConst::UTF8);
    // Reading a missing file creates it and leaves the parser empty.
    EXPECT_TRUE(ini.GetData().empty() && fs::exists(file));
}

}  // namespace
}  // namespace banyox
