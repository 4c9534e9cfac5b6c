/*
 * Plays whole levels through the touches a player would make, where the other gameplay tests call
 * the rules directly. The drive helpers start a level and play it to a win or a loss. On top of
 * that it checks that a game can be repeated exactly and that quiet frames allocate no memory.
 */
#include "game/gameplay/board/on_board_knife.h"
#include "tests/game/gameplay/world_fixture.h"

namespace tarvok {
namespace {

using drive::PlayWin;
using drive::StartLevel;
using Play = WorldTest;

constexpr int kLevelsPerTest = 5;

class LevelsFrom : public WorldTest, public testing::WithParamInterface<int> {};

TEST_P(LevelsFrom, AreWonByRealTouches) {
    Start();
    // Marks the rating window as shown and, with the keys emptied for each level, keeps both it
    // and the chest out of the way.
    Prefs().SetHasShowedRateUs(1);
    for (int level = GetParam(); level < GetParam() + kLevelsPerTest; ++level) {
        Data().SetCurrentKeyCount(0);
        StartLevel(level);
        // Up to level 100 each level has its own row, so another row means that a limit replaced
        // it.
        ASSERT_TRUE(level > 100 || Data().CurrentLevelIDForLevelConfig == level) << level << " was replaced";
        PlayWin(Game());
        ASSERT_EQ(Data().CurrentLevelID(), level + 1);
    }
}

// The groups start at 1, 6 and so on up to 106, which covers levels 1 to 110.
INSTANTIATE_TEST_SUITE_P(Play, LevelsFrom, testing::Range(1, 111, kLevelsPerTest), testing::PrintToStringParamName());

TEST_F(Play, TheLastBossIsLostAndWonAtThirtyFramesASecond) {
    options.frameSeconds = 1.0 / 30;
    Start();
    StartLevel(100);
    drive::PlayLose(Game());
    const int& failures = Count<GamePlayDispatcher>(GamePlayMsg::StageFailed);
    Game().Run(1.1);
    EXPECT_EQ(failures, 1);
    StartLevel(100);
    PlayWin(Game());
    EXPECT_EQ(Data().CurrentLevelID(), 101);
}

TEST_F(Play, TheSameSeedAndTouchesGiveTheSameGame) {
    const test::TempFolder folder;
    const auto record = [&](const char* name) {
        // A folder for each run, so that the second does not start from the progress of the first.
        options.launch.dataDir = folder.Path() / name;
        std::filesystem::create_directories(folder.Path() / name);
        EarlierRun([&] {
            Start();
            std::string game;
            for (const int level : {3, 7, 29}) {
                StartLevel(level);
                PlayWin(Game());
                for (const auto& stuck : Board().OnBoardKnifes()) game += Format("{0} ", stuck->Angle);
                game += Format("{0} {1} {2}\n", Prefs().DailyGetDiamond(), Prefs().DailyGetCash(), Prefs().KeyCount());
            }
            // The text goes through a file because it has to outlast the earlier run.
            platform::WriteFile(folder.Path() / name / "game.txt", game + Game().Tree());
        });
        return platform::ReadFile(folder.Path() / name / "game.txt");
    };
    EXPECT_EQ(record("first"), record("second"));
}

TEST_F(Play, ABattleFrameWithNoThrowAllocatesNothing) {
    Start();
    StartLevel(29);
    for (int knife = 0; knife < 3; ++knife) drive::StickKnife(Game());
    Game().Run(6);
    // The heartbeat and the saving of preferences come round every few seconds, and may allocate.
    int busyFrames = 0;
    for (int frame = 0; frame < 240; ++frame) busyFrames += test::CountAllocations([&] { Game().Step(); }) > 0;
    EXPECT_LE(busyFrames, 4);
}

}  // namespace
}  // namespace tarvok
