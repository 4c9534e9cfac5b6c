/*
 * Checks curves and the three animation players, Armature, Skeleton and Animator, which all play
 * the same clips on the same small figure. The fixture puts the wanted player's element into the
 * figure's XML, instantiates it and returns the component. Tests then start clips, let game time
 * run and read the pose from the Body and Lid objects, while listeners collect what they hear in a
 * shared list. Expected numbers follow from the key times and values in the XML.
 */
#include <gmock/gmock.h>

#include "platform/animation/animation_curve.h"
#include "platform/animation/animator.h"
#include "platform/animation/armature.h"
#include "platform/animation/bone_utility.h"
#include "platform/animation/skeleton.h"
#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/media.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using test::RunSeconds;
using testing::ElementsAre;

// {0} becomes the player's element name. Slide takes 1 s, moving Body from 0 to 10 and fading it
// out; its keys replace Body's own x of 1 and are not added to it. Idle loops without end in
// passes of 0.5 s and switches Lid to its "open" display. Lid's gold picture has a skin and no
// name, so it appears through the skin.
constexpr const char* kFigure = R"(<object><{0}>
    <clip name="Slide">
      <track target="Body" x="0:0 1:10" alpha="0:1 1:0"/>
      <event at="0" name="off"/><event at="0.5" name="half"/><sound at="1" name="thud"/>
    </clip>
    <clip name="Idle" times="0" length="0.5"><track target="Body/Lid" y="0:2" display="0:1"/></clip>
    <display slot="Body/Lid" name="open" src="Test/Open"/>
    <display slot="Body/Lid" skin="gold" src="Test/Gold"/>
  </{0}>
  <object name="Body" position="1 0"><object name="Lid"><sprite src="Test/Shut" order="2"/></object></object>
</object>)";

// The figure stays null until Make has run, so BodyX and Lid may be called only after it.
struct Animation : testing::Test {
    template <class Face>
    Face& Make(const char* element) {
        // The sprites are registered before the template is built, because the XML refers to them
        // by path.
        for (const char* path : {"Test/Shut", "Test/Open", "Test/Gold"})
            Resources::Catalog().Add(path, test::UnitSprite());
        figure = &test::TemplateOf(Format(kFigure, element))->Instantiate();
        return figure->GetComponent<Face>();
    }
    float BodyX() const { return figure->Child("Body").LocalPosition().x; }
    SpriteRenderer& Lid() const { return figure->Child("Body/Lid").GetComponent<SpriteRenderer>(); }

    SceneObject* figure = nullptr;
    std::vector<std::string> heard;
};

// Without tangents the curve leaves and reaches its keys flat: at 0.25 that gives 3 * 0.0625 - 2 *
// 0.015625 = 0.15625. In the last case both tangents equal the slope from (0, 0) to (2, 4), so the
// curve is a straight line and gives 1 at 0.5. Tangents not scaled by the span of 2 would give
// 0.8125 there.
TEST(AnimationCurve, FollowsItsTangentsAndHoldsItsEnds) {
    const AnimationCurve flat({{0, 0}, {1, 1}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(flat.Evaluate(-1), 0);
    EXPECT_EQ(flat.Evaluate(2), 1);
    EXPECT_FLOAT_EQ(AnimationCurve({{0, 0, 2, 2}, {2, 4, 2, 2}}).Evaluate(0.5f), 1);
}

TEST_F(Animation, AnArmaturePosesItsBonesAndHoldsTheLastKey) {
    auto& armature = Make<Armature>("armature");
    const auto state = armature.Play("Slide");
    RunSeconds(0.5);
    EXPECT_NEAR(BodyX(), 5, 0.2);
    EXPECT_NEAR(Lid().color.a, 0.5, 0.02);
    // Advancing an animation that already plays must not allocate, since it happens in every
    // frame.
    EXPECT_EQ(test::CountAllocations([] { test::RunFrames(5); }), 0u);

    armature.Stop();
    const float stoppedAt = BodyX();
    RunSeconds(1);
    EXPECT_EQ(BodyX(), stoppedAt);
    // Play without a name continues the stopped state, the same object as before, from where it
    // stood. With half of Slide left, one more second completes it and the last key, 10, is held.
    EXPECT_EQ(armature.Play(), state);
    RunSeconds(1);
    EXPECT_TRUE(state->IsCompleted());
    EXPECT_EQ(BodyX(), 10);
    // The flip shows at once, with no frame run between the call and the check, and even though
    // the clip has ended.
    armature.SetFlipX(true);
    EXPECT_EQ(BodyX(), -10);
    // An unknown name gives null here, whereas Skeleton throws for it.
    EXPECT_EQ(armature.Play("Nothing"), nullptr);
}

// Named events are recorded by name, the others by listener type. Two passes of 1 s fit into the 3
// s. The sound at the very end of a pass must come before that pass's loopComplete, the event at 0
// must fire again in the second pass, and the last pass reports loopComplete before complete.
TEST_F(Animation, AnArmatureReportsEachEventOncePerPass) {
    auto& armature = Make<Armature>("armature");
    for (const char* type : {"start", "loopComplete", "complete", "frameEvent", "soundEvent"}) {
        armature.Listeners(type).Add(BindUnowned(
            [this, type](const ArmatureEvent& event) { heard.emplace_back(event.name.empty() ? type : event.name); }));
    }
    armature.Play("Slide", 2);
    RunSeconds(3);
    EXPECT_THAT(heard, ElementsAre("start", "off", "half", "thud", "loopComplete", "off", "half", "thud",
                                   "loopComplete", "complete"));
}

// Slide completes at 1 s and the listener starts a fade of 1 s from inside the notification. At
// 1.5 s the fade is half done, so x lies midway between Slide's 10 and the resting 1, at 5.5. Idle
// has no x track, so Body ends at its own position, 1.
TEST_F(Animation, AListenerCanFadeIntoTheNextAnimation) {
    auto& armature = Make<Armature>("armature");
    armature.Listeners("complete").Add(BindUnowned([&] { armature.FadeIn("Idle", 1); }));
    armature.Play("Slide");
    RunSeconds(1.5);
    EXPECT_NEAR(BodyX(), 5.5, 0.4);
    RunSeconds(2);
    EXPECT_EQ(BodyX(), 1);
    EXPECT_EQ(Lid().sprite->Name(), "Open");
    EXPECT_TRUE(armature.State("Idle")->IsPlaying());
}

// Slide is queued at 1.1 s, within Idle's third pass, which ends at 1.5 s. At 1.4 s Idle still
// plays and at 1.6 s Slide has taken over. Idle's end is reported before Slide's start, and
// clearing the tracks also reports an end for the entry it cuts off.
TEST_F(Animation, ASkeletonLeavesALoopForItsQueueAtTheEndOfThePass) {
    auto& skeleton = Make<Skeleton>("skeleton");
    skeleton.onStart.Add(BindUnowned([this](TrackEntry& entry) { heard.push_back("start " + entry.clip->name); }));
    skeleton.onEnd.Add(BindUnowned([this](TrackEntry& entry) { heard.push_back("end " + entry.clip->name); }));
    skeleton.SetAnimation(0, "Idle", true);
    RunSeconds(1.1);
    skeleton.AddAnimation(0, "Slide", false);
    RunSeconds(0.3);
    EXPECT_EQ(skeleton.AnimationName(), "Idle");
    RunSeconds(0.2);
    skeleton.ClearTracks();
    EXPECT_THAT(heard, ElementsAre("start Idle", "end Idle", "start Slide", "end Slide"));
    EXPECT_THROW(skeleton.SetAnimation(0, "Nothing", false), Error);
}

TEST_F(Animation, ASkeletonsSlotsFollowItsSkinAndRendererAndItsBonesCanBeFollowed) {
    auto& skeleton = Make<Skeleton>("skeleton");
    // A display chosen by name outlasts a change of skin. Only the return to the setup pose drops
    // that choice and lets the skin decide, which turns Open into Gold.
    skeleton.ShowDisplay("Lid", "open");
    skeleton.SetSkin("gold");
    EXPECT_EQ(Lid().sprite->Name(), "Open");
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Lid().sprite->Name(), "Gold");

    // The followers are a separate tree with the same child names, and their positions are
    // compared after Slide has moved the real bones.
    SceneObject& followers = figure->AddComponent<BoneUtility>().SpawnHierarchy();
    figure->GetComponent<Renderer>().sortingOrder = 10;
    skeleton.SetAnimation(0, "Slide", false);
    RunSeconds(2);
    // The renderer's order of 10 is added to the sprite's own order of 2.
    EXPECT_EQ(Lid().sortingOrder, 12);
    EXPECT_EQ(followers.Child("Body/Lid").Position().x, 10);
}

// The first state is entered without a call to Play. Idle then starts half a pass in, and 1 s adds
// two passes of 0.5 s, so the normalized time is 2.5: it counts whole passes and doesn't wrap at
// 1. Asking for a layer that doesn't exist throws.
TEST_F(Animation, AnAnimatorEntersItsFirstStateAndCountsPasses) {
    auto& animator = Make<Animator>("animator");
    EXPECT_EQ(animator.CurrentClip().name, "Slide");
    animator.Play("Idle", 0, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(animator.NormalizedTime(), 2.5, 0.05);
    EXPECT_THROW(animator.CurrentClip(1), Error);
}

TEST_F(Animation, AMalformedTrackFailsTheTemplateWithItsPlace) {
    for (const char* keys : {R"(x="1:0 0:1")", R"(x="0")", R"(x="")", R"(x="0:1:Wobbly")", R"(hue="0:1")"}) {
        const std::string xml =
            Format(R"(<object><armature><clip name="A"><track target="B" {0}/></clip></armature></object>)", keys);
        EXPECT_THAT([&] { test::TemplateOf(xml); }, testing::ThrowsMessage<Error>(testing::HasSubstr("test.xml:1")))
            << keys;
    }
}

}  // namespace
}  // namespace platform
