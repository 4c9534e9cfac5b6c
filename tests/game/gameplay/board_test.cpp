/*
 * Plays single stages in the running game to check how the board turns, what a thrown knife does
 * when it lands or strikes, and when a stage is won. StartStage reshapes level 1 into the stage a
 * test needs, Face turns the board to a known angle, and Run moves the game on by a given time
 * before the next check. The last test does without the game and steps a BoardManager by itself.
 */
#include "game/gameplay/base/object_pool_manager.h"
#include "game/gameplay/board/board_manager.h"
#include "game/gameplay/effects/game_environment.h"
#include "game/lobby/shared/transform_const.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_input.h"
#include "tests/game/gameplay/world_fixture.h"

namespace tarvok {
namespace {

using World = WorldTest;

// Both speeds are 0, so the angle that Face sets stays put.
constexpr char kStill[] = "0,0,0,-1";

TEST_F(World, TheAngleTestKeepsNineDegreesButNotAcrossZero) {
    Start();
    StartStage(3, kStill, {100, 355});
    // Around the knife at 100, angles from 91 to 109 are refused. 359 is 4 degrees from the knife
    // at 355 and refused too, but 2 is allowed although it is only 7 degrees away across zero.
    for (const auto& [angle, canStick] :
         {std::pair(90.9f, true), {91.1f, false}, {108.9f, false}, {109.1f, true}, {359.f, false}, {2.f, true}}) {
        Face(angle);
        EXPECT_EQ(Board().CanHitKnifeToBoard(), canStick) << angle;
    }
}

TEST_F(World, TheBoardFollowsItsRulesAndPausesBeforeEveryLoop) {
    Start();
    StartStage(3, "30,30,0,1|30,-30,1,1");
    // A part reads start speed, end speed, seconds of change, seconds of hold. After a pause of
    // about 0.2 s the board holds 30 until 1.2, passes 0 at 1.7 and holds -30 from 2.2 to 3.2. The
    // next pause keeps that speed until 3.4, when the loop starts over.
    double now = 0.5;
    for (const auto& [time, speed] : {std::pair(1.1, 30), {1.7, 0}, {2.5, -30}, {3.3, -30}, {3.5, 30}}) {
        Game().Run(time - std::exchange(now, time));
        EXPECT_NEAR(Data().CurrentSpinBoardSpeed, speed, 1.5) << time;
    }
    const float before = Board().IncomingAngle();
    Game().Run(0.5);
    EXPECT_NEAR(platform::WrapDegrees(Board().IncomingAngle() - before), 15, 0.1);

    const test::LogCapture log;
    Game().ExpectError("not four numbers");
    // Only the second part is malformed: it is reported once, and the first still turns the board.
    StartStage(3, "50,50,0,1|7,x");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Data().CurrentSpinBoardSpeed, 50);
}

TEST_F(World, BoardsAndBackgroundsTakeTurns) {
    Start();
    // Set after Start, because parsing the tables fills these values.
    CommonVOStatic::SpinBoardChangeGap = CommonVOStatic::BackgroundChangeGap = 5;
    Prefs().SetSpinBoardOffset(7);
    Prefs().SetBackgroundOffset(4);
    drive::StartLevel(12);
    EXPECT_EQ(Data().CurrentSpinBoardConfig->id, 2);
    EXPECT_EQ(GameEnvironment::GetBackgroundConfigForCurrentLevel().id, 2);
    drive::StartLevel(13);  // A diamond level, which ignores the offset.
    EXPECT_EQ(Data().CurrentSpinBoardConfig->id, 9);
}

TEST_F(World, AKnifeSticksAtOnceWhereItWasThrownAndItsDustComesBack) {
    Start();
    StartStage(3, kStill);
    Face(70);
    Throw();
    Game().Run(0.1);
    ASSERT_EQ(Board().OnBoardKnifes().size(), 1u);
    const OnBoardKnife& stuck = *Board().OnBoardKnifes()[0];
    EXPECT_NEAR(stuck.Angle, 70, 0.01);
    EXPECT_NEAR(stuck.sceneObject->Position().x, 0, 0.01);
    EXPECT_NEAR(std::remainder(stuck.sceneObject->Rotation(), 360), 0, 0.01);
    EXPECT_EQ(Data().CurrentScore(), 1);

    const auto& dust = *ObjectPoolManager::Instance().HitDustEffectPool;
    // The pool counts the effects at rest in it: none while the dust is showing, one when it has
    // come back.
    EXPECT_EQ(dust.ElementCount(), 0);
    Game().Run(2.1);
    EXPECT_EQ(dust.ElementCount(), 1);
}

TEST_F(World, AStageIsWonOnlyWhenItsLastKnifeHasLanded) {
    Start();
    StartStage(2, "300,300,0,-1");
    const int& wins = Count<GamePlayDispatcher>(GamePlayMsg::StageWin);
    Throw();
    Game().Run(0.06);
    Throw();
    Throw();  // With an empty hand.
    Game().WaitUntil("the first knife", [] { return Data().CurrentScore() == 1; });
    // Both knives have left the hand, but only one has landed, so the stage is not won yet.
    EXPECT_EQ(wins, 0);
    Game().Run(0.2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Data().CurrentScore(), 2);
}

TEST_F(World, KnivesInTheAirAtAStrikeDoNothingAndComeBackWithTheContinue) {
    Start();
    StartStage(5, "5,5,0,-1", {180});
    const int& strikes = Count<GamePlayDispatcher>(GamePlayMsg::KnifeOnKnife);
    for (int knife = 0; knife < 3; ++knife) Throw();
    Game().Run(0.5);
    Throw();
    Game().Run(0.6);
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(Data().CurrentScore(), 0);
    EXPECT_EQ(Data().CurrentSpinBoardSpeed, 0);

    // The continue gives back every knife thrown, restores the board's speed and leaves one knife
    // showing in the hand.
    Send(CtrlMsg::Play_ExtraLife);
    EXPECT_EQ(Data().CurrentStageRemainedKnifeCount, 5);
    EXPECT_EQ(Data().CurrentSpinBoardSpeed, 5);
    EXPECT_EQ(std::ranges::count_if(TransformConst::KnifeLayer->Children(), &SceneObject::IsActiveSelf), 1);
}

class AtFrameRate : public WorldTest, public testing::WithParamInterface<int> {};

// A stuck knife at 359 is no obstacle to the angle test at 1, so there only the sweep can find it.
TEST_P(AtFrameRate, NoKnifePassesThroughAnything) {
    options.frameSeconds = 1.0 / GetParam();
    Start();
    // Shifts the throw by one to six frames.
    for (int phase = 0; phase < 6; ++phase) {
        for (const auto& [angle, sticks] : {std::pair(1.f, false), {180.f, true}}) {
            StartStage(3, kStill, {359});
            Face(angle);
            for (int frame = 0; frame <= phase; ++frame) Game().Step();
            Throw();
            ASSERT_TRUE(Game().RunUntil([] { return !Knives().HasKnifeInFlight(); }, 0.14));
            EXPECT_EQ(Data().IsPlaying(), sticks);
            EXPECT_EQ(Board().OnBoardKnifes().size(), sticks ? 2u : 1u);
            // Lets the delayed end of the failed stage pass, so that it cannot fall into the next
            // one.
            if (!sticks) Game().Run(1.1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(World, AtFrameRate, testing::Values(30, 60), testing::PrintToStringParamName());

TEST(BoardManager, TurnsByTheFrameAndShowsABadRule) {
    namespace ui = platform::ui;
    SceneObject& board = SceneObject::Create("Board");
    const auto start = Create<ui::Button>(), stop = Create<ui::Button>();
    const auto input = Create<ui::TextInput>();
    const auto tip = Create<ui::TextField>();
    auto& tester = board.AddComponent<BoardManager>(board, *start, *stop, *input, *tip);

    // Here a rule counts in frames: 2 degrees for each of ten frames make 20. The eleventh frame
    // adds nothing, nor do the five after the stop.
    input->SetText("2,2,0,10");
    tester.OnStartClick();
    test::RunFrames(11);
    tester.OnStopClick();
    test::RunFrames(5);
    EXPECT_FLOAT_EQ(board.Rotation(), 20);

    EXPECT_THROW(tester.OnEndEdit("1,2,3,4|5,6"), Error);
    EXPECT_THAT(tip->Text(), testing::HasSubstr("5,6"));
}

}  // namespace
}  // namespace tarvok
