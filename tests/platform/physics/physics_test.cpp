/*
 * Steps the engine and checks what triggers, collisions and moving bodies do in the frames that
 * follow. Each test starts from the fixture's board, stuck blade and knife, moves them by pose,
 * tween or force, and then runs frames, because contacts are found there and not in the call that
 * moves an object. A recorder on the knife keeps the names of what it meets. The expected
 * positions follow from the sizes given in the fixture.
 */
#include <gmock/gmock.h>

#include "platform/assets/template.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using test::RunFrames;
using test::RunSeconds;
using testing::ElementsAre;

// Notes "+" with the other object's name on entering and "-" on leaving, in the order of the
// calls. onEnter runs inside the callback, after the note is made, so a test can change the scene
// in the middle of the reports. Left unset, it is called all the same and does nothing.
struct Recorder final : Component, ContactListener {
    void OnTriggerEnter(Collider2D& other) override {
        heard.push_back("+" + other.Owner().Name());
        onEnter();
    }
    void OnTriggerExit(Collider2D& other) override { heard.push_back("-" + other.Owner().Name()); }
    void OnCollisionEnter(const Collision& collision) override { normal = collision.normal; }

    std::vector<std::string> heard;
    Action onEnter;
    Vec2 normal{0};
};

// The position is local to the parent. The box is 1 high, so the stuck blade at 2.6 reaches from
// 2.1 to 3.1 and does not touch the board of radius 2.
SceneObject& MakeBlade(std::string name, Vec2 position, SceneObject* parent = nullptr) {
    SceneObject& blade = SceneObject::Create(std::move(name), parent);
    blade.AddComponent<Body2D>().SetKinematic(true);
    auto& box = blade.AddComponent<BoxCollider2D>();
    box.size = {0.2f, 1};
    box.isTrigger = true;
    blade.SetLocalPosition({position, 0});
    return blade;
}

// A board at the origin with one blade stuck in its top, and a knife far below.
class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() { board.AddComponent<CircleCollider2D>().radius = 2; }

    // The order of these members matters: the board must exist before the blade that becomes its
    // child, and the knife before the references to its components.
    SceneObject& board = SceneObject::Create("Board");
    SceneObject& stuck = MakeBlade("Stuck", {0, 2.6f}, &board);
    SceneObject& knife = MakeBlade("Knife", {0, -20});
    Body2D& body = knife.GetComponent<Body2D>();
    Recorder& recorder = knife.AddComponent<Recorder>();
};

TEST_F(PhysicsTest, TheFirstThingOnThePathIsReportedFirstAtAnyFrameRate) {
    // With the longest frame, half of the flight passes in one step: OutExpo has then covered
    // about 97% of the way, and the knife is at -0.6, beyond the stuck blade. Only a test of the
    // whole path can find what was met first.
    for (const double frameSeconds : {1.0 / 240, 1.0 / 30, 0.3}) {
        // At 180 degrees the stuck blade hangs below the board, between it and the knife, so it
        // must be met first.
        for (const float boardDegrees : {0.f, 180.f}) {
            // The knife is taken out while the board turns, and the frames let old contacts end.
            // What they report is then cleared, so entry 0 belongs to this throw.
            knife.SetActive(false);
            board.SetLocalRotation(boardDegrees);
            RunFrames(3);
            recorder.heard.clear();

            // Thrown in the very frame of its activation.
            knife.SetActive(true);
            knife.SetPosition({0, -20, 0});
            const Tween flight = Tweens::Move(knife, Vec3(0), 0.6f).SetEase(Ease::OutExpo);
            while (flight) Engine::Step(frameSeconds);
            EXPECT_EQ(recorder.heard.at(0), boardDegrees == 0 ? "+Board" : "+Stuck") << frameSeconds;
        }
    }
}

TEST_F(PhysicsTest, ABladeOnATurningBoardSweepsThroughARestingKnife) {
    knife.SetPosition({0, -3, 0});
    // Thirty steps of 11 degrees make 330, so the blade passes the bottom, at 180 degrees, just
    // once. The knife reaches up to -2.5 and stays clear of the board itself.
    for (int frame = 0; frame < 30; ++frame) {
        board.Rotate(11);
        Engine::Step(1.0 / 30);
    }
    EXPECT_THAT(recorder.heard, ElementsAre("+Stuck", "-Stuck"));
}

TEST_F(PhysicsTest, ActivationReportsNothingAndSweepsNothing) {
    RunFrames(3);
    knife.SetActive(false);
    knife.SetActive(true);
    // A path from -20 to 20 would cross the board. The body was activated in this same frame, so
    // it starts at its new place and no path is swept.
    knife.SetPosition({0, 20, 0});
    RunFrames(3);
    MakeBlade("New", {0, 20});
    EXPECT_THAT(recorder.heard, testing::IsEmpty());
    RunFrames(3);
    EXPECT_THAT(recorder.heard, ElementsAre("+New"));
}

TEST_F(PhysicsTest, WhatAListenerDeactivatesIsNotReportedAnyMore) {
    RunFrames(3);
    // Coming from below, the knife meets the board before the blade on its top. The blade is
    // switched off during the first report, so its own must not follow.
    recorder.onEnter = BindUnowned([this] { stuck.SetActive(false); });
    knife.SetPosition({0, 20, 0});
    RunFrames(3);
    EXPECT_THAT(recorder.heard, ElementsAre("+Board", "-Board"));
}

TEST_F(PhysicsTest, ADynamicBodyFliesAndSpinsUntilItIsKinematicOrInactive) {
    // The body is still kinematic, so this push must leave no trace in the distances below.
    body.AddForce({1000, 0});
    body.SetKinematic(false);
    body.gravityScale = 5;
    // The force acts 0.01 above the centre and points right, which turns the knife clockwise:
    // -0.01 * 300 is negative. The distances after one second show speeds of 6 and 2, a fiftieth
    // of the force, and gravity takes off 5 * 9.81 / 2.
    body.AddForceAtPosition({300, 100}, {0, -19.99f});
    EXPECT_LT(body.angularVelocity, 0);
    RunSeconds(1);
    EXPECT_NEAR(knife.Position().x, 6, 1e-2);
    EXPECT_NEAR(knife.Position().y, -20 + 2 - 5 * 9.81 / 2, 1e-2);

    knife.SetActive(false);
    EXPECT_EQ(body.velocity, Vec2(0));
    knife.SetActive(true);
    RunFrames(3);
    body.SetKinematic(true);
    EXPECT_EQ(body.velocity, Vec2(0));
}

TEST_F(PhysicsTest, ASolidBodyComesToRestOnWhatItHits) {
    stuck.SetActive(false);
    knife.GetComponent<BoxCollider2D>().isTrigger = false;
    knife.SetPosition({0, 3, 0});
    body.SetKinematic(false);
    RunSeconds(2);
    // The board's top is at 2 and half of the knife's height is 0.5. The normal points up, from
    // the board to the knife.
    EXPECT_NEAR(knife.Position().y, 2.5, 0.03);
    EXPECT_NEAR(recorder.normal.y, 1, 1e-3);
}

TEST_F(PhysicsTest, HitTestsFollowPoseScaleAndClones) {
    stuck.AddComponent<BoxCollider3D>().size = {0.2f, 1, 1};
    // Turned by 90 degrees and doubled, the stuck blade is centred at (-5.2, 0) and covers x from
    // -6.2 to -4.2 and y from -0.2 to 0.2. The first point lies just inside, the second just
    // above.
    board.SetLocalRotation(90);
    board.SetLocalScale(Vec3(2));
    const SceneObject& copy = board.Clone();
    for (const auto covers : {Collider2DCovers, Collider3DCovers}) {
        EXPECT_TRUE(covers(copy.Child("Stuck"), {-6.1f, 0.15f}));
        EXPECT_FALSE(covers(copy.Child("Stuck"), {-5.2f, 0.25f}));
    }
    EXPECT_TRUE(Collider2DCovers(copy, {0, 3.9f}));
    // The board's radius is now 4, and (3, 3) is 4.24 away from the centre, although a square
    // around the board would contain it.
    EXPECT_FALSE(Collider2DCovers(copy, {3, 3}));
}

TEST_F(PhysicsTest, ATemplateMakesAWorkingTriggerAndNamesABadOne) {
    // The offset lifts the box to a centre of -20.5, so it spans -21 to -20 and overlaps the
    // resting knife, which reaches down to -20.5.
    const Template blade(XmlElement::Parse(
        R"(<object name="Blade" position="0 -22"><body kinematic="true"/><box size="0.2 1" offset="0 1.5" trigger="true"/></object>)",
        "blade.xml"));
    const SceneObject& instance = blade.Instantiate();
    RunFrames(30);
    EXPECT_THAT(recorder.heard, ElementsAre("+Blade"));
    EXPECT_EQ(instance.Position().y, -22);

    EXPECT_THAT([] { Template(XmlElement::Parse(R"(<object><circle radius="0"/></object>)", "bad.xml")); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("bad.xml")));
}

TEST_F(PhysicsTest, ASteadyFrameAllocatesNothing) {
    // The knife now overlaps the board's lower edge, so the measured frames include a lasting
    // contact. The five frames before them take the first report and the growth of any buffers.
    knife.SetPosition({0, -2, 0});
    RunFrames(5);
    EXPECT_EQ(test::CountAllocations([] { RunFrames(60); }), 0u);
}

}  // namespace
}  // namespace platform
