#include "platform/device/preference_store.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/device/device.h"
#include "tests/support/support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path StoreFile() { return Folders::Data() / "preferences.json"; }

// What a new store reads under the key once the file says `expected`, or after five seconds: the store writes on
// another thread, so the file may lag a frame behind.
int StoredIntOnceItIs(std::string_view key, int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (PreferenceStore().GetInt(key) != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return PreferenceStore().GetInt(key);
}

bool IsOwnerOnly(const fs::path& file) {
    return fs::status(file).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

TEST(PreferenceStore, SavesByItself) {
    {
        PreferenceStore store;
        store.SetInt("level", 3);
        test::RunFrames(1);
        EXPECT_EQ(StoredIntOnceItIs("level", 3), 3);
        EXPECT_TRUE(IsOwnerOnly(StoreFile()));

        store.SetInt("level", 4);
        test::RunFrames(1);
        EXPECT_EQ(PreferenceStore().GetInt("level"), 3) << "not in every frame";
        test::RunSeconds(1.1);
        EXPECT_EQ(StoredIntOnceItIs("level", 4), 4);

        store.SetString("name", "Zoë\n");
        store.DeleteKey("level");
    }
    const PreferenceStore reopened;
    EXPECT_EQ(reopened.GetString("name"), "Zoë\n");
    EXPECT_EQ(reopened.GetInt("name", -1), -1);
    EXPECT_FALSE(reopened.HasKey("level"));
}

TEST(PreferenceStore, SetsADamagedFileAside) {
    for (const char* damaged : {"", R"({"level": 3)", "[1]", R"({"level": [3]})", R"({"level": 1e12})"}) {
        WriteFile(StoreFile(), damaged);
        EXPECT_FALSE(PreferenceStore().HasKey("level"));
        EXPECT_EQ(ReadFile(StoreFile().string() + ".damaged"), damaged);
    }
}

TEST(PreferenceStore, AFailedSaveKeepsTheOldFileAndIsTriedAgain) {
    PreferenceStore store;
    store.SetInt("level", 1);
    store.Save();
    const fs::path obstacle = StoreFile().string() + ".new";
    fs::create_directory(obstacle);
    store.SetInt("level", 2);
    store.Save();
    EXPECT_EQ(PreferenceStore().GetInt("level"), 1);

    fs::remove(obstacle);
    test::RunSeconds(1.1);
    EXPECT_EQ(StoredIntOnceItIs("level", 2), 2);
}

TEST(Device, TheIdentifierIsKeptUnlessDamaged) {
    const fs::path file = Folders::Data() / "device_id";
    const std::string first = Device::Identifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(Device::Identifier(), first);
    EXPECT_TRUE(IsOwnerOnly(file));

    WriteFile(file, "0");
    EXPECT_THAT(Device::Identifier(), testing::AllOf(testing::SizeIs(32), testing::Ne(first)));
}

}  // namespace
}  // namespace platform
