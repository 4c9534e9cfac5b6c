#include "platform/device/preference_store.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/device/device.h"
#include "tests/support/support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path StoreFile() { return Folders::Data() / "preferences.json"; }

bool IsOwnerOnly(const fs::path& file) {
    return fs::status(file).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

// What the store's writer thread sees: it writes the real file, and can be made to fail, or to hold a write until it
// is let go. Any thread.
class Disk {
public:
    PreferenceStore::FileWriter Writer() {
        return [this](const fs::path& file, std::string_view text) { Write(file, text); };
    }

    int Attempts() const {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(texts_.size());
    }
    // The level in each text that it was given to write, in order.
    std::vector<int> Levels() const {
        const std::lock_guard lock(mutex_);
        std::vector<int> levels;
        for (const std::string& text : texts_) levels.push_back(Json::Parse(text).Get("level").AsInt());
        return levels;
    }
    void SetFailing(bool isFailing) {
        const std::lock_guard lock(mutex_);
        isFailing_ = isFailing;
    }
    void Hold() {
        const std::lock_guard lock(mutex_);
        isHeld_ = true;
    }
    void LetGo() {
        const std::lock_guard lock(mutex_);
        isHeld_ = false;
        letGo_.notify_all();
    }

private:
    void Write(const fs::path& file, std::string_view text) {
        std::unique_lock lock(mutex_);
        texts_.emplace_back(text);
        letGo_.wait(lock, [this] { return !isHeld_; });
        const bool isFailing = isFailing_;
        lock.unlock();
        if (isFailing) throw Error(Format("Cannot write {0}: No space left on device", file.string()));
        WriteFile(file, text);
    }

    mutable std::mutex mutex_;
    std::condition_variable letGo_;
    std::vector<std::string> texts_;
    bool isFailing_ = false;
    bool isHeld_ = false;
};

// Runs frames of 1/60 s, each after the write in progress has ended, so that the store's own pace is what shows.
void RunSecondsSettled(
    const PreferenceStore& store, double seconds, const std::function<void()>& eachFrame = [] {}) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
        eachFrame();
        Engine::Step();
        for (int waits = 0; store.IsWriting() && waits < 2000; ++waits) std::this_thread::sleep_for(1ms);
    }
}

// Lets a held write go after a while, from another thread, as a slow disk would.
std::jthread LetGoSoon(Disk& disk) {
    return std::jthread([&disk] {
        std::this_thread::sleep_for(100ms);
        disk.LetGo();
    });
}

constexpr int kFramesPerSecond = 60;

// Plays `seconds` of frames that each change the level, focused and then not, and gives the levels written in each.
// The focus is lost after the last frame of the first stretch, so the second begins with the leaving write.
std::pair<std::vector<int>, std::vector<int>> PlayFocusedThenNot(PreferenceStore& store, const Disk& disk, int& level,
                                                                 double seconds) {
    const auto change = [&] { store.SetInt("level", ++level); };
    std::vector<int> stretches[2];
    for (const bool isFocused : {true, false}) {
        const size_t before = disk.Levels().size();
        Engine::SetFocused(isFocused);
        RunSecondsSettled(store, seconds, change);
        const std::vector<int> written = disk.Levels();
        stretches[isFocused ? 0 : 1].assign(written.begin() + static_cast<std::ptrdiff_t>(before), written.end());
    }
    return {stretches[0], stretches[1]};
}

// Frames pass between the writes of one stretch, at least a second's, and no more than a frame over a second's.
void ExpectOnceASecond(const std::vector<int>& levels, const char* stretch) {
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_THAT(levels[i] - levels[i - 1],
                    testing::AllOf(testing::Ge(kFramesPerSecond), testing::Le(kFramesPerSecond + 1)))
            << stretch << " write " << i;
    }
}

// Writes once a second whether focused or not, and at once as the focus goes: that leaving write, which holds what
// was changed until then, sets the pace of those that follow.
void ExpectPaceFocusedOrNot(PreferenceStore& store, const Disk& disk, int& level, double seconds) {
    const int levelOnLeaving = level + std::lround(seconds * kFramesPerSecond);
    const auto [focused, unfocused] = PlayFocusedThenNot(store, disk, level, seconds);
    EXPECT_GE(focused.size(), static_cast<size_t>(seconds) - 1);
    ExpectOnceASecond(focused, "focused");
    ASSERT_EQ(unfocused.size(), static_cast<size_t>(seconds) + 1);
    EXPECT_EQ(unfocused.front(), levelOnLeaving);
    ExpectOnceASecond(unfocused, "unfocused");
}

TEST(PreferenceStore, SavesByItselfAtMostOnceASecondFocusedOrNot) {
    Disk disk;
    {
        PreferenceStore store(disk.Writer());
        store.SetInt("level", 3);
        RunSecondsSettled(store, 0.1);
        EXPECT_EQ(PreferenceStore().GetInt("level"), 3);
        EXPECT_TRUE(IsOwnerOnly(StoreFile()));

        // The game plays on without the focus, changing something in every frame.
        int level = 3;
        ExpectPaceFocusedOrNot(store, disk, level, 3.5);
        Engine::SetFocused(true);
        RunSecondsSettled(store, 1.1);
        EXPECT_EQ(PreferenceStore().GetInt("level"), level);

        store.SetString("name", "Zoë\n");
        store.DeleteKey("level");
    }
    const PreferenceStore reopened;
    EXPECT_EQ(reopened.GetString("name"), "Zoë\n");
    EXPECT_EQ(reopened.GetInt("name", -1), -1);
    EXPECT_FALSE(reopened.HasKey("level"));
}

// Frames stop then, and a phone may end the game at any moment.
TEST(PreferenceStore, PausingOrLosingTheFocusWritesAtOnceAfterTheWriteInProgress) {
    const std::pair<const char*, std::function<void(bool)>> leavings[] = {
        {"pause", [](bool isLeaving) { Engine::SetPaused(isLeaving); }},
        {"focus", [](bool isLeaving) { Engine::SetFocused(!isLeaving); }},
    };
    Disk disk;
    PreferenceStore store(disk.Writer());
    int level = 0;
    for (const auto& [name, leave] : leavings) {
        RunSecondsSettled(store, 1.1);
        store.SetInt("level", ++level);
        disk.Hold();
        test::RunFrames(1);
        store.SetInt("level", ++level);  // While that write runs.
        const std::jthread slowDisk = LetGoSoon(disk);
        leave(true);
        EXPECT_EQ(PreferenceStore().GetInt("level"), level) << name;
        const std::vector<int> written = disk.Levels();
        ASSERT_GE(written.size(), 2u);
        EXPECT_EQ(std::vector(written.end() - 2, written.end()), (std::vector{level - 1, level})) << name;
        leave(false);
    }
}

// A window manager takes the focus, then minimises: two leavings, with nothing changed between them. The first tries
// what is due even when the pace has just failed to write it, changed since the last leaving or not.
TEST(PreferenceStore, MinimisingWritesOnceWhetherTheSaveWorksOrFails) {
    struct Case {
        const char* name;
        bool isFailing;
        bool isTriedJustBefore;
        bool isChanged;
    };
    const Case cases[] = {{"saving", false, false, true},
                          {"failing", true, false, true},
                          {"failing just before", true, true, true},
                          {"failing just before, unchanged", true, true, false}};
    Disk disk;
    PreferenceStore store(disk.Writer());
    int level = 0;
    for (const auto& [name, isFailing, isTriedJustBefore, isChanged] : cases) {
        disk.SetFailing(isFailing);
        RunSecondsSettled(store, 1.1);
        if (isChanged) store.SetInt("level", ++level);
        for (const int tried = disk.Attempts(); isTriedJustBefore && disk.Attempts() == tried;)
            RunSecondsSettled(store, 1.0 / kFramesPerSecond);
        const int before = disk.Attempts();
        Engine::SetFocused(false);
        Engine::SetPaused(true);
        EXPECT_EQ(disk.Attempts() - before, 1) << name;
        EXPECT_EQ(disk.Levels().back(), level) << name;
        Engine::SetPaused(false);
        Engine::SetFocused(true);
    }
    disk.SetFailing(false);
}

TEST(PreferenceStore, AFailingSaveIsSaidOnceAndTriedAgainEachSecondTillItSucceeds) {
    Disk disk;
    PreferenceStore store(disk.Writer());
    store.SetInt("level", 1);
    store.Save();
    disk.SetFailing(true);
    const test::LogCapture log;
    int level = 1;
    ExpectPaceFocusedOrNot(store, disk, level, 5.5);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(StoreFile().string()),
                                                                  testing::HasSubstr("No space left on device"))));
    EXPECT_EQ(PreferenceStore().GetInt("level"), 1);

    disk.SetFailing(false);
    RunSecondsSettled(store, 1.1);
    EXPECT_EQ(PreferenceStore().GetInt("level"), level);
    EXPECT_TRUE(log.Contains("saved again"));
    EXPECT_EQ(log.Errors().size(), 1u);
    Engine::SetFocused(true);
}

TEST(PreferenceStore, AFailedWriteKeepsTheOldFileLeavesNoDraftAndIsTriedAgain) {
    PreferenceStore store;
    store.SetInt("level", 1);
    store.Save();
    // The draft leads to a disk that is always full; a failure removes it, as it would a part-written one.
    const fs::path draft = StoreFile().string() + ".new";
    fs::create_symlink("/dev/full", draft);
    const test::LogCapture log;
    store.SetInt("level", 2);
    test::RunFrames(1);
    EXPECT_TRUE(test::RunUntil([&] { return !log.Errors().empty(); }));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("No space left on device")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    EXPECT_EQ(PreferenceStore().GetInt("level"), 1);

    test::RunSeconds(1.1);
    EXPECT_TRUE(test::RunUntil([] { return PreferenceStore().GetInt("level") == 2; }, 5));
    EXPECT_FALSE(fs::exists(draft));
}

TEST(PreferenceStore, TheLastSaveWaitsForTheWriteInProgressAndSaysWhatIsLost) {
    Disk disk;
    std::jthread slowDisk;  // Outlives the store.
    {
        PreferenceStore store(disk.Writer());
        store.SetInt("level", 1);
        disk.Hold();
        test::RunFrames(1);
        store.SetInt("level", 2);
        slowDisk = LetGoSoon(disk);
    }
    EXPECT_THAT(disk.Levels(), testing::ElementsAre(1, 2));
    EXPECT_EQ(PreferenceStore().GetInt("level"), 2);
    EXPECT_FALSE(PreferenceStore::WereChangesLost());

    const test::LogCapture log;
    {
        PreferenceStore store(disk.Writer());
        disk.SetFailing(true);
        store.SetInt("level", 3);
        RunSecondsSettled(store, 0.1);
        store.SetInt("level", 4);
    }
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("tried again"),
                                                   testing::AllOf(testing::HasSubstr("lost"),
                                                                  testing::HasSubstr("No space left on device"))));
    EXPECT_TRUE(PreferenceStore::WereChangesLost());
    EXPECT_EQ(PreferenceStore().GetInt("level"), 2);
}

TEST(PreferenceStore, SetsADamagedFileAside) {
    for (const char* damaged : {"", R"({"level": 3)", "[1]", R"({"level": [3]})", R"({"level": 1e12})"}) {
        WriteFile(StoreFile(), damaged);
        EXPECT_FALSE(PreferenceStore().HasKey("level"));
        EXPECT_EQ(ReadFile(StoreFile().string() + ".damaged"), damaged);
    }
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
