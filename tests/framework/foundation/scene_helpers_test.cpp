/*
 * Exercises the helpers that search, change and destroy scene objects, and the conversions between
 * colours and hexadecimal text. The scene tests share one small tree, built afresh for each test,
 * and look at the objects themselves after a helper has walked over them. Delayed destruction is
 * observed by running simulated time.
 */
#include <gmock/gmock.h>

#include "framework/foundation/scene/color_util.h"
#include "framework/foundation/scene/scene_object_extend.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

using platform::SpriteRenderer;

// Two objects are named "leaf": the deeper one comes first in a depth-first walk, although the
// other is nearer the root. Members are initialised in the order they are declared, so a parent
// has to stand above its children.
class SceneHelpers : public testing::Test {
protected:
    SceneObject& root = SceneObject::Create("root");
    SceneObject& branch = SceneObject::Create("branch", &root);
    SceneObject& deep = SceneObject::Create("leaf", &branch);
    SceneObject& shallow = SceneObject::Create("leaf", &root);
    SceneObject& last = SceneObject::Create("last", &root);
};

TEST_F(SceneHelpers, SearchesGoDepthFirst) {
    EXPECT_EQ(EngineUtil::RecursionFind(root, "leaf"), &deep);
    EXPECT_EQ(EngineUtil::RecursionFind(root, "none"), nullptr);
    std::vector<Handle<SceneObject>> found;
    EngineUtil::RecursionFindTransforms({"leaf", "last"}, root, found);
    // The list holds both leaves but not last, although its name was asked for too.
    EXPECT_THAT(found, testing::ElementsAre(&deep, &shallow));
}

TEST_F(SceneHelpers, HierarchyWalksSkipInactiveBranches) {
    using namespace SceneObjectChainExtend;
    const auto& hidden = deep.AddComponent<SpriteRenderer>();
    const auto& shown = last.AddComponent<SpriteRenderer>();
    Hide(branch);
    // The calls nest because each returns the object it was given. They run after Hide, so they
    // pass over branch and the leaf below it.
    SortingOrder(SortingLayerName(Layer(root, "UI"), "Effect"), 7);
    EXPECT_EQ(shown.sortingOrder, 7);
    EXPECT_EQ(shown.SortingLayerName(), "Effect");
    EXPECT_EQ(last.Layer(), platform::layers::kUI);
    EXPECT_EQ(hidden.sortingOrder, 0);
    EXPECT_EQ(deep.Layer(), platform::layers::kDefault);
}

TEST_F(SceneHelpers, ComponentsChainAndAreReplacedOnceDestroyed) {
    using namespace ComponentChainExtend;
    auto& renderer = EngineUtil::GetComponentOrAdd<SpriteRenderer>(last);
    DOSetAsFirstSibling(LocalScale(renderer, 2));
    EXPECT_EQ(&root.ChildAt(0), &last);
    DOSetAsLastSibling(renderer);
    // The root has three children, which makes 2 the last index.
    EXPECT_EQ(&root.ChildAt(2), &last);
    EXPECT_EQ(EngineUtil::Instantiate(renderer).Owner().LocalScale(), Vec3(2));

    EXPECT_EQ(&EngineUtil::GetComponentOrAdd<SpriteRenderer>(renderer), &renderer);
    EngineUtil::Destroy(renderer);
    // No frame runs between the destroy and this lookup, so a destroyed component must count as
    // gone at once.
    EXPECT_NE(&EngineUtil::GetComponentOrAdd<SpriteRenderer>(last), &renderer);
}

TEST_F(SceneHelpers, ADelayedDestroyOutlastsDeactivationAndAnEarlierDestroy) {
    test::LogCapture log;
    // Handles test false once their object is gone, which a plain reference could not show.
    const Handle<SceneObject> delayed = last, early = shallow;
    EngineUtil::Destroy(delayed, 1);
    EngineUtil::Destroy(early, 1);
    last.SetActive(false);
    // Destroys the object while its delayed destroy is still pending. Neither that one, when it
    // falls due, nor another call on the empty handle may log an error.
    EngineUtil::Destroy(early);
    test::RunSeconds(0.9);
    EXPECT_TRUE(delayed && !early);
    EngineUtil::Destroy(early);
    // 0.9 + 0.2 seconds passes the delay of 1.
    test::RunSeconds(0.2);
    EXPECT_FALSE(delayed);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(ColorUtil, ReadsAndWritesHexadecimal) {
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hexadecimal.
    EXPECT_EQ(ColorUtil::ColorToHex({1, 0.5f, 0, 1}), "FF8000FF");
    EXPECT_EQ(ColorUtil::ColorToHex(ColorUtil::HexToColor("0a1B2c3D")), "0A1B2C3D");
    EXPECT_EQ(TarvokColorUtil::HexToColorNoAlpha("ff434800"), Color::FromRgb(0xff4348));
    for (const char* bad : {"fff", "#ff4348", "ff43zz"})
        EXPECT_THROW(TarvokColorUtil::HexToColorNoAlpha(bad), Error) << bad;

    test::LogCapture log;
    Color colour;
    ColorUtil::HtmlParseColor("#ff4348", colour);
    // A failed parse logs an error and leaves the colour from the line before.
    ColorUtil::HtmlParseColor("#oops", colour);
    EXPECT_EQ(colour, Color::FromRgb(0xff4348));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[ColorConst]Parse Html String Fairly: #oops"));
}

}  // namespace
}  // namespace banyox
