/*
 * Runs scene objects, their components and their routines through whole frames, and compares what
 * they recorded with the expected order. Components append a word for each hook and routines
 * append step numbers, so one comparison shows both what ran and when.
 */
#include "platform/scene/scene.h"
#include "platform/base/time.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using test::RunFrames;
using testing::ElementsAre;

struct Recorder : Component {
    void OnCreate() override { calls += "create "; }
    void OnStart() override { calls += "start "; }
    void OnUpdate() override { calls += "update "; }
    void OnLateUpdate() override { calls += "late "; }
    void OnDisable() override { calls += "disable "; }
    void OnDestroy() override { onDestroy(); }
    // Takes the text but not onDestroy, so a clone's record begins with what its original held.
    void CopySettingsFrom(const Component& original) override { calls = static_cast<const Recorder&>(original).calls; }

    std::string calls;
    Action onDestroy;
};

struct Thrower : Component {
    void OnUpdate() override { throw Error("broken hook"); }
};

TEST(Scene, HooksRunInOrderDespiteAFailingNeighbourAndDestroyWaitsForTheFrameEnd) {
    const test::LogCapture log;
    SceneObject& object = SceneObject::Create("object");
    object.AddComponent<Thrower>();
    const Handle<Recorder> recorder = SceneObject::Create("child", &object).AddComponent<Recorder>();
    std::string calls;
    // The record goes with the component, so it is copied out during OnDestroy, while the handle
    // still reaches it.
    recorder->onDestroy = BindUnowned([&] { calls = recorder->calls; });
    object.Destroy();
    // Marked at once through its parent, yet its hooks still run in the coming frame; the handle
    // turns false only after that.
    EXPECT_TRUE(recorder->IsDestroyed());
    RunFrames(1);
    EXPECT_EQ(calls, "create start update late disable ");
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(log.Contains("broken hook"));
}

TEST(Scene, ReparentingKeepsTheWorldOrTheLocalPose) {
    SceneObject& board = SceneObject::Create("board");
    board.SetLocalPosition({0, 2, 0});
    board.SetLocalScale(Vec3(2));
    board.SetLocalRotation(90);
    SceneObject& knife = SceneObject::Create("knife");
    knife.SetParent(&board);
    // The knife stays at the world origin: (0, -2) from the board, turned back by 90 degrees is
    // (-2, 0), and halved by the scale is (-1, 0).
    EXPECT_LT(glm::distance(knife.LocalPosition(), Vec3(-1, 0, 0)), 1e-5);
    EXPECT_EQ(knife.LocalRotation(), 270);
    board.Rotate(90);
    // At 180 degrees the local (-1, 0) doubles to (-2, 0), turns to (2, 0), and the board's
    // position adds (0, 2).
    EXPECT_LT(glm::distance(knife.Position(), Vec3(2, 2, 0)), 1e-5);
    // Passing false keeps the local pose, so the local scale of 0.5 that made up for the board's 2
    // becomes the world scale.
    knife.SetParent(nullptr, false);
    EXPECT_EQ(knife.Scale(), Vec3(0.5f));
}

TEST(Scene, OnlyTheClonesOfATemplateComeToLife) {
    const Owned<SceneObject> original = SceneObject::CreateDetached("knife");
    SceneObject::Create("blade", original.get()).AddComponent<Recorder>().calls = "setting ";
    // The copied "setting " stands before "create ", so settings are in place when OnCreate runs.
    EXPECT_EQ(original->Clone().Child("blade").GetComponent<Recorder>().calls, "setting create ");
    EXPECT_NE(Scene::Current().Find("knife/blade"), original->Find("blade"));
}

Routine Inner(std::vector<int>& steps) {
    steps.push_back(1);
    co_await EndOfFrame{};
    steps.push_back(2);
    co_await EndOfFrame{};
    throw Error("inner");
}

Routine Outer(std::vector<int>& steps) {
    try {
        // The error that Inner throws after its second wait surfaces here, and Outer carries on.
        co_await Inner(steps);
    } catch (const Error&) {
        steps.push_back(3);
    }
    co_await WaitSeconds{0.5f};
    steps.push_back(4);
    for (;;) co_await NextFrame{};
}

TEST(Routine, WaitsNestsAndStopsWithItsObject) {
    std::vector<int> steps;
    auto& host = SceneObject::Create("host").AddComponent<Component>();
    const RoutineHandle routine = host.StartRoutine(Outer(steps));
    EXPECT_THAT(steps, ElementsAre(1));
    RunFrames(1);
    EXPECT_THAT(steps, ElementsAre(1, 2));
    // The half second starts at the end of the first of these frames, so 29 of its 30 frames have
    // passed; the next RunFrames completes it.
    RunFrames(30);
    EXPECT_THAT(steps, ElementsAre(1, 2, 3));
    RunFrames(1);
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(test::CountAllocations([] { RunFrames(10); }), 0u);
    host.Owner().SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(routine);
}

struct Sleeper final : Component {
    void OnFixedUpdate() override { heard += "fixed "; }
    void OnUpdate() override { heard += "update "; }

    // Both arguments are taken by value, since the routine reads them after its caller's
    // temporaries are gone.
    template <class Wait>
    Routine Sleep(Wait wait, std::string word) {
        co_await wait;
        heard += word;
    }

    std::string heard;
};

TEST(Routines, FixedStepsComeBeforeTheFrameHookAndRealTimeRunsWhileGameTimeStands) {
    auto& sleeper = SceneObject::Create("Sleeper").AddComponent<Sleeper>();
    sleeper.StartRoutine(sleeper.Sleep(NextFixedStep{}, "woken "));
    Engine::Step(0.045);
    // The step holds two fixed steps, and the routine wakes between them, right after the first
    // one's hook.
    EXPECT_EQ(sleeper.heard, "fixed woken fixed update ");

    Time::SetScale(0);
    sleeper.heard.clear();
    sleeper.StartRoutine(sleeper.Sleep(WaitSeconds{0.1f}, "game "));
    sleeper.StartRoutine(sleeper.Sleep(WaitRealSeconds{0.1f}, "real "));
    Engine::Step(0.2);
    // At scale 0 no fixed step runs and the game wait stays pending, while OnUpdate and the real
    // wait go on.
    EXPECT_EQ(sleeper.heard, "update real ");
}

}  // namespace
}  // namespace platform
