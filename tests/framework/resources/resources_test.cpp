/*
 * Covers bundle naming, the resource cache, object pools, animation helpers, scene components,
 * video and screenshots. Most scene objects are built from short XML texts, so a test can place
 * components and animation tracks without asset files. Timed behaviour is checked by running the
 * simulated time forward and reading positions, with a tolerance where the exact frame matters.
 * Expected errors are read from a captured log.
 */
#include <gmock/gmock.h>

#include "framework/resources/animation/armature_anim_helper.h"
#include "framework/resources/animation/skeleton_anim_helper.h"
#include "framework/resources/bundles/ab_pak.h"
#include "framework/resources/components/scene_components.h"
#include "framework/resources/components/transform_extend.h"
#include "framework/resources/media/screenshot_mgr.h"
#include "framework/resources/media/video_player_component.h"
#include "framework/resources/pools/object_pools.h"
#include "framework/resources/res_mgr.h"
#include "platform/assets/template.h"
#include "platform/base/xml.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

SceneObject& Build(const std::string& xml) {
    // Registered before the XML is instantiated, because the texts name these components by their
    // tags.
    RegisterSceneComponents();
    return platform::Template(platform::XmlElement::Parse(xml, "test")).Instantiate();
}

// The runtime name becomes the tag around the clip, so both kinds of figure get the same
// animation. Arm moves from x 0 to 10 in one second, which makes x ten times the time into the
// clip.
SceneObject& Figure(std::string_view runtime) {
    return Build(Format(R"(<object><{0}><clip name="Idle" length="1"><track target="Arm" x="0:0 1:10"/></clip></{0}>
                           <object name="Arm"/></object>)",
                        runtime));
}

TEST(PackRules, NameTheBundleByTheFirstFolder) {
    ABPakConst::Init();
    // Some first folders share one bundle, Module gives one for each second folder, and Audio
    // keeps the whole path.
    const std::pair<const char*, const char*> cases[] = {{"Shader/UI/Image", "shared/staticshared.bytes"},
                                                         {"EffectLib/Glow", "shared/effectlibshared.bytes"},
                                                         {"DynamicFont/Main", "DynamicFont/DynamicFont.bytes"},
                                                         {"Module/Lobby/Sub/Item", "Module/Lobby.bytes"},
                                                         {"Audio/a/b", "Audio/a/b.bytes"}};
    for (const auto& [path, bundle] : cases) EXPECT_EQ(ABPakUtil::GetABPak(path), bundle);
    // An unlisted folder, a different letter case and a path without a folder all throw, so no
    // bundle name is made up for them.
    for (const char* path : {"Anim/Run", "audio/x", "loose"}) EXPECT_ANY_THROW(ABPakUtil::GetABPak(path)) << path;
}

TEST(ResourceCaches, KeepTheFirstEntryEvenAMissingOne) {
    const test::LogCapture log;
    ResMgr& mgr = ResMgr::Instance();
    // The failed load gives null, which still counts as an entry. The second AddCache therefore
    // changes nothing, although its template exists.
    mgr.AddCache("path", mgr.SyncLoadTemplate("No/Such/Thing"));
    mgr.AddCache("path", mgr.SyncLoadTemplate("Prefab/Knife/Knife"));
    EXPECT_TRUE(mgr.HasCache("path"));
    EXPECT_EQ(mgr.GetInCache("path"), nullptr);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Load Asset Is Null:No/Such/Thing")));
}

TEST(ObjectPools, ReuseWhatWasReleasedAndClearOnlyThat) {
    const test::LogCapture log;
    const auto loader = Create<DynamicAssetLoader>();
    SceneObject& shelf = SceneObject::Create("Shelf");
    SceneObjectPools pools;
    pools.InitRoot(shelf, nullptr);
    pools.InitLoader(loader.get());
    SceneObject& first = pools.Get("Prefab/Effect/KnifeLight");
    // The first object is still in use, so a second Get must build another one.
    EXPECT_NE(&pools.Get("Prefab/Effect/KnifeLight"), &first);
    pools.Release(first);
    // Releasing moves the object under the root given to InitRoot, and the next Get hands out that
    // very object.
    EXPECT_EQ(first.Parent(), &shelf);
    EXPECT_EQ(&pools.Get("Prefab/Effect/KnifeLight"), &first);
    EXPECT_ANY_THROW(pools.Get("No/Such/Thing"));

    UObjectPool<ReusbleUObject> wrapped(shelf, nullptr, nullptr);
    ReusbleUObject& kept = wrapped.Get();
    ReusbleUObject& spare = wrapped.Get();
    // Taken before the release, as the handle can still be asked about the object once the pool
    // has destroyed it.
    const Handle<SceneObject> spareObject = spare.sceneObject;
    // Switched off but not released. It must survive the clearing, which goes by what was returned
    // to the pool and not by the active flag.
    kept.sceneObject->SetActive(false);
    wrapped.Release(spare);
    wrapped.ClearNotActive();
    EXPECT_TRUE(spareObject->IsDestroyed());
    EXPECT_TRUE(wrapped.Contains(kept));
}

TEST(AnimationHelpers, PlayPauseAndSeekBothKindsOfFigure) {
    SceneObject& armature = Figure("armature");
    SceneObject& skeleton = Figure("skeleton");
    ArmatureAnimHelper::PlayDefaultAnim(armature);
    SkeletonAnimHelper::PlayDefaultAnim(skeleton);
    // The armature has no skeleton to play, and this call must leave its running animation as it
    // was.
    SkeletonAnimHelper::PlayDefaultAnim(armature);
    test::RunSeconds(1.5);
    // The default animation loops: 1.5 seconds is half a second into the second round, so x is
    // near 5. The tolerance of 0.4 allows 0.04 seconds of frame drift.
    EXPECT_NEAR(armature.Child("Arm").LocalPosition().x, 5, 0.4);
    EXPECT_NEAR(skeleton.Child("Arm").LocalPosition().x, 5, 0.4);

    // Frame 6 at 30 frames a second is 0.2 seconds, so x is 2. It must still be 2 after another
    // 1.5 seconds, as the animation is stopped there.
    SkeletonAnimHelper::StopCurrAnimJumpToFrame(*SkeletonAnimHelper::GetAnimCom(skeleton), 6);
    auto& figure = armature.GetComponent<platform::Armature>();
    ArmatureAnimHelper::PlayAnim(figure, "Idle");
    test::RunSeconds(1.5);
    EXPECT_NEAR(skeleton.Child("Arm").LocalPosition().x, 2, 0.01);
    // Played by name the clip runs once, so it is complete after its one second instead of
    // looping.
    EXPECT_TRUE(ArmatureAnimHelper::IsCompletedPlayingAnim(figure, "Idle"));
}

TEST(SceneComponents, ShakeReturnsAndATaskStartsAfreshOnceDisabled) {
    SceneObject& object =
        Build(R"(<object position="1 0"><shakePosition magnitude="2"/><effectTask duration="1"/></object>)");
    int runs = 0;
    auto& task = object.GetComponent<EffectTask>();
    task.taskFunc = BindUnowned([&](SceneObject&) { ++runs; });
    auto& shake = object.GetComponent<ShakePosition>();
    shake.shakeData = std::make_shared<ShakePositionData>();
    shake.Shake();
    test::RunSeconds(0.25);
    EXPECT_NEAR(object.Position().x, 2, 0.25);
    test::RunSeconds(0.5);
    // Compared exactly: the shake must put the starting position back, not merely come close to
    // it.
    EXPECT_EQ(object.Position().x, 1);

    task.SetEnabled(false);
    task.SetEnabled(true);
    // The duration is one second, so nothing may run after 0.9 seconds, whatever time passed
    // before the task was disabled. Two more seconds give one run and no repeat.
    task.Execute();
    test::RunSeconds(0.9);
    EXPECT_EQ(runs, 0);
    test::RunSeconds(2);
    EXPECT_EQ(runs, 1);

    // Whole turns are added or taken away: -30 becomes 330 and 725 becomes 5, while 360 stays 360
    // and does not turn into 0.
    for (const auto& [given, wrapped] : {std::pair(-30.f, 330.f), {360.f, 360.f}, {725.f, 5.f}}) {
        EXPECT_EQ(TransformExtend::Wrapped(given), wrapped);
    }
}

TEST(SceneComponents, ATemplateGivesItsInstancesTheirTargetAndTheirFit) {
    SceneObject& object = Build(R"(<object><camera2DBGAdaptive width="90"/><object name="Lead" position="3 4"/>
        <object name="Arm"><object name="Tail"><followTransform target="../Lead"/></object></object></object>)");
    // Added after the object is built, so the fit has to happen in a later frame.
    const auto& camera = object.AddComponent<platform::Camera>();
    test::RunFrames(2);
    EXPECT_EQ(object.Child("Arm/Tail").Position().y, 4);
    // A width of 90 on a 9:16 screen means a height of 160, and the orthographic size is half the
    // height.
    EXPECT_NEAR(camera.orthographicSize, 80, 0.01);
}

TEST(Media, AMissingVideoEndsOnceAndAScreenshotIsSaved) {
    int ends = 0;
    const Handle<SceneObject> object = SceneObject::Create("Video");
    auto& video = object->AddComponent<VideoPlayerComponent>();
    video.Init(SceneObject::Create("Camera").AddComponent<platform::Camera>(), BindUnowned([&] { ++ends; }));
    video.Play("missing");
    ScreenshotMgr::Instance().CaptureScreenshot();
    test::RunFrames(5);
    // Five frames pass, yet the end is reported once, and the handle is empty afterwards because
    // the video's object is gone.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(object);
    EXPECT_EQ(platform::Bitmap::Decode(platform::ReadFile(platform::Folders::Data() / "Screenshot.png")).Width(), 720);
}

}  // namespace
}  // namespace banyox
