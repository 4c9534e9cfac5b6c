/*
 * Drives tweens, sequences and timed calls through simulated frames and checks the values they
 * write, the order of their callbacks and when they end. The fixture offers two sinks: Ramp writes
 * a float into value, and Note appends a letter to notes, so one string tells which callbacks ran
 * and in what order. RunSeconds and RunFrames advance frame by frame, whereas Engine::Step spends
 * its whole time in one frame, which shows whether steps keep their order when several fall due
 * together.
 */
#include "platform/tween/tween.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/base/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/delayed_call_scheduler.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using test::RunFrames;
using test::RunSeconds;

// The fixture is itself an Object so that Bind can take it as the owner of the callbacks.
class TweenTest : public testing::Test, public Object {
protected:
    void SetValue(float newValue) { value = newValue; }
    Tween Ramp(float from, float to, float seconds) {
        // Linear replaces the default easing, so a value can be reckoned straight from the time
        // passed.
        return Tweens::Value(from, to, seconds, Bind(this, &TweenTest::SetValue)).SetEase(Ease::Linear);
    }
    Action Note(char mark) {
        return Bind(this, [this, mark] { notes += mark; });
    }

    SceneObject& object = SceneObject::Create("Mover");
    // Stays at -1 until a tween writes to it, which tells "not started" from "started at 0".
    float value = -1;
    std::string notes;
};

// OutQuad at 0.5, for instance, is 1 - 0.5 * 0.5 = 0.75. OutExpo has a second row because 1 -
// 2^-10 is only 0.99902, while the curve must end on 1.
TEST(EaseTest, CurvesHaveTheirStandardValues) {
    const std::tuple<const char*, float, float> cases[] = {
        {"Linear", 0.3f, 0.3f},
        {"OutQuad", 0.5f, 0.75f},
        {"InCubic", 0.5f, 0.125f},
        {"InSine", 0.5f, 0.29289f},
        {"InOutQuart", 0.75f, 0.96875f},
        {"OutExpo", 0.1f, 0.5f},
        {"OutExpo", 1, 1},
        {"OutBack", 0.5f, 1.0877f},
        {"OutBounce", 0.5f, 0.765625f},
        {"OutElastic", 0.15f, 1.35355f},
    };
    for (const auto& [name, progress, expected] : cases)
        EXPECT_NEAR(Eased(EaseFromName(name).value(), progress), expected, 1e-4) << name;
    EXPECT_FALSE(EaseFromName("Out"));
}

TEST_F(TweenTest, WaitsThenMovesFromWhereTheObjectIsAndEndsExactly) {
    const Tween move = Tweens::LocalMoveY(object, 10, 1).SetDelay(0.5f).OnComplete(Note('c'));
    RunSeconds(0.25);
    object.SetLocalPosition({1, 2, 0});
    RunSeconds(0.75);
    // One second in, the delay and half the move are over. The default easing stands at 0.75
    // there, so y = 2 + (10 - 2) * 0.75 = 8, reckoned from the position set during the delay.
    EXPECT_NEAR(object.LocalPosition().y, 8, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 10, 0));
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(move);
}

// The letters follow the start times of the steps: 0 for a, 0.01 for b, 0.05 for c and 0.15 for d.
// By end times b would come before a.
TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEvenInOneLongFrame) {
    Tweens::Sequence()
        .Append(Tweens::LocalMoveY(object, 4, 0.05f).OnComplete(Note('a')))
        .Append(Tweens::LocalMoveY(object, 0, 0.1f).OnStart(Bind(this, [this] { value = object.LocalPosition().y; })))
        .Join(Tweens::Scale(object, Vec3(2), 0.05f).OnComplete(Note('c')))
        .Insert(0.01f, Tweens::DelayedCall(0, Note('b')))
        .AppendCallback(Note('d'))
        .OnComplete(Note('e'));
    Engine::Step(0.3);
    EXPECT_EQ(notes, "abcde");
    // The second move began where the first had ended, although both ran in the same frame.
    EXPECT_EQ(value, 4);
    EXPECT_EQ(object.LocalPosition().y, 0);
}

TEST_F(TweenTest, ASequenceDelayLeadsEveryLoopAndLeavesTheValueAlone) {
    const Tween speeds = Tweens::Sequence().Append(Ramp(30, 30, 0)).AppendInterval(1).Append(Ramp(0, -60, 1));
    speeds.SetLoops(Tween::kForever).SetDelay(0.2f);
    const std::pair<double, float> timeline[] = {{0.1, -1}, {0.2, 30}, {1.4, -30}, {0.6, -60}, {0.2, 30}};
    for (const auto& [wait, expected] : timeline) {
        RunSeconds(wait);
        EXPECT_NEAR(value, expected, 0.01);
    }

    speeds.Pause();
    RunSeconds(5);
    speeds.Resume();
    RunSeconds(1.4);
    EXPECT_NEAR(value, -30, 0.01);
}

// A float near 50000 moves in steps of about 0.004, far too coarse for a ramp of 0.1 seconds.
// Three frames are 0.05 seconds, so exactly half is expected.
TEST_F(TweenTest, AStepAfterAVeryLongIntervalKeepsItsPrecision) {
    Tweens::Sequence().AppendInterval(50000).Append(Ramp(0, 1, 0.1f)).SetUnscaled();
    Engine::Step(50000);
    RunFrames(3);
    EXPECT_NEAR(value, 0.5, 1e-4);
}

// The checks fall at 0.75, 1.25, 1.75 and so on. On the way back the steps run in reverse order
// too: at 1.25 the second ramp is half undone and gives 3 again.
TEST_F(TweenTest, AYoyoGoesBackTheWayItCame) {
    Tweens::Sequence().Append(Ramp(0, 1, 0.5f)).Append(Ramp(1, 5, 0.5f)).SetLoops(3, LoopMode::Yoyo).OnLoop(Note('l'));
    RunSeconds(0.25);
    for (const float expected : {3.f, 3.f, 0.5f, 0.5f, 3.f, 5.f}) {
        RunSeconds(0.5);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    EXPECT_EQ(notes, "lll");
}

// A throwing callback is logged and the next one still runs. That one kills its own sequence and
// makes 200 tweens while the sequence is being carried out, so neither x nor y may follow.
TEST_F(TweenTest, CallbacksMayKillMakeAndThrow) {
    const test::LogCapture log;
    Tween sequence = Tweens::Sequence();
    const Tween stale = sequence;
    sequence.AppendCallback(BindUnowned([] { throw Error("broken"); }))
        .AppendCallback(Bind(this,
                             [&] {
                                 sequence.Kill();
                                 for (int i = 0; i < 200; ++i) sequence = Ramp(0, 1, 1);
                             }))
        .AppendCallback(Note('x'))
        .OnComplete(Note('y'));
    RunFrames(1);
    EXPECT_EQ(value, -1) << "a new tween starts in the next frame";
    EXPECT_EQ(notes, "");
    EXPECT_TRUE(log.Contains("broken"));

    for (int i = 0; i < 10; ++i) Ramp(0, 1, 1);
    // This handle is a copy taken before the kill, so it still points at the ended sequence.
    // Neither it nor an empty handle may lower the count of 200 + 10.
    stale.Kill();
    Tween().Kill();
    EXPECT_EQ(Tweens::ActiveCount(), 210) << "a stale handle must not reach its node's next use";
}

// One tween ends with the object it moves, the other with the owner of its callback. Being cut
// short is not completion, so x stays out.
TEST_F(TweenTest, EndsWithItsTargetOrOwner) {
    Owned<Object> owner = Create<Object>();
    Tweens::Move(object, Vec3(1), 1).OnComplete(Note('x'));
    Tweens::DelayedCall(0.1f, Bind(owner.get(), [] {})).SetLoops(Tween::kForever);
    object.Destroy();
    owner.reset();
    RunFrames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleAndScheduledOnesFollowIt) {
    auto& scheduler = Service<DelayedCallScheduler>();
    const Action cancelled = Note('x');
    scheduler.Schedule(0.11f, Note('b'));
    scheduler.Schedule(0.1f, Note('a'));
    scheduler.Schedule(0.1f, cancelled);
    scheduler.Cancel(cancelled);
    Tweens::DelayedCall(1, Note('d')).SetLoops(Tween::kForever);

    Time::SetScale(0);
    RunSeconds(2.5);
    EXPECT_EQ(notes, "dd");
    Time::SetScale(1);
    Tweens::KillAll();
    // Both calls fall due within this one frame and must run by due time, a at 0.1 before b at
    // 0.11, though b was scheduled first. KillAll has ended d but leaves scheduled calls alone.
    Engine::Step(0.3);
    RunSeconds(1);
    EXPECT_EQ(notes, "ddab");
}

TEST_F(TweenTest, AShakeStaysInReachAndEndsWhereItBegan) {
    object.SetLocalPosition({1, 2, -10});
    Tweens::Shake(object, 1, {.strength = 0.2f, .vibrato = 100});
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, glm::distance(object.LocalPosition(), Vec3(1, 2, -10)));
    }
    // The lower bound proves that the object really moved; the upper one is the strength.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.1f), testing::Le(0.2f)));
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, -10));
}

TEST_F(TweenTest, AFadeTouchesOnlyTheAlphaThatATintLeft) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    Tweens::Sequence().Append(Tweens::Tint(sprite, {1, 0, 0, 0.5f}, 0.1f)).Append(Tweens::Fade(sprite, 0, 0.1f));
    RunSeconds(0.15);
    EXPECT_EQ(sprite.color.g, 0);
    // Halfway through the fade the default easing stands at 0.75, which leaves 0.5 * 0.25 = 0.125.
    EXPECT_NEAR(sprite.color.a, 0.125, 1e-3);
}

TEST_F(TweenTest, SteadyUseAllocatesNothing) {
    const auto play = [this] {
        for (int i = 0; i < 100; ++i) {
            Tweens::Sequence().Append(Ramp(0, 1, 0.05f)).Append(Tweens::Scale(object, Vec3(2), 0.05f));
            RunFrames(1);
        }
    };
    // The first round may allocate what later rounds use again; the second must manage with that.
    play();
    EXPECT_EQ(test::CountAllocations(play), 0u);
}

}  // namespace
}  // namespace platform
