/*
 * Takes assets through the loaders, the shared cache, the preload pipeline and the permanent asset
 * tables, and also checks how a version text is split. The loader tests share one setup, which
 * puts a small template in the resource catalogue and captures the log. Many answers arrive some
 * frames later, so tests run frames until a callback has fired, and where none are run the answer
 * must come within the call itself.
 */
#include <gmock/gmock.h>

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/messages/app_msg.h"
#include "framework/resources/loaders/dynamic_asset_loader.h"
#include "framework/resources/loaders/load_pipeline_mgr.h"
#include "framework/resources/media/graphics_mgr.h"
#include "framework/resources/update/version_mgr.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/base/xml.h"
#include "platform/scene/scene_object.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Loaders : public testing::Test {
protected:
    // Members are built before this body runs, so the pipeline starts with the log capture, the
    // loader and the template already in place.
    Loaders() { pipeline.Init(); }

    // Returns the path it was given, so that a member or a local can be initialised while its
    // template is being added.
    static std::string AddTemplate(const std::string& path) {
        platform::Resources::Catalog().Add(
            path, std::make_shared<platform::Template>(platform::XmlElement::Parse("<object/>", path)));
        return path;
    }

    // Declared first, so it captures before the other members are built and until after they are
    // destroyed.
    const test::LogCapture log;
    ResMgr& mgr = ResMgr::Instance();
    LoadPipelineMgr& pipeline = LoadPipelineMgr::Instance();
    const Owned<AssetLoader> loader = Create<AssetLoader>();
    const std::string thing = AddTemplate("Test/Thing");
};

TEST_F(Loaders, OnlyAnAsynchronousMissWaitsAndEachInstanceIsNew) {
    std::vector<Handle<SceneObject>> made;
    const LoadedSceneObjectFunc keep = BindUnowned([&](Handle<SceneObject> object) { made.push_back(object); });
    loader->LoadSceneObject(thing, keep);
    // Nothing is cached yet and no frame has run, so the asynchronous load must not have answered.
    EXPECT_THAT(made, IsEmpty());
    ASSERT_TRUE(test::RunUntil([&] { return made.size() == 1; }));
    loader->LoadSceneObject(thing, keep, true);
    // Neither the asynchronous nor the synchronous load leaves the template in the cache.
    EXPECT_FALSE(mgr.HasCache(thing));

    loader->GetCache(thing, UAssetType::Template);
    // With the template now cached, the same asynchronous form answers within the call: no frame
    // runs before the third object is counted.
    loader->LoadSceneObject(thing, keep);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_NE(&*made[0], &*made[1]);
    EXPECT_NE(&*made[1], &*made[2]);
}

TEST_F(Loaders, AnotherTypeArrivesAsNullAndNoKindNeverArrives) {
    std::vector<AssetPtr> arrived;
    for (const UAssetType kind : {UAssetType::Generic, static_cast<UAssetType>(14), UAssetType::Texture}) {
        loader->LoadTypeAsset(thing, kind, BindUnowned([&](const AssetPtr& asset) { arrived.push_back(asset); }), true);
    }
    // Three requests give a single callback, with null, and a single error, so a caller cannot
    // count on an answer for each kind value.
    EXPECT_THAT(arrived, ElementsAre(nullptr));
    EXPECT_THAT(log.Errors(), ElementsAre("[ResourcesLoader]Load Asset Is Null:Test/Thing"));
}

TEST_F(Loaders, ALoaderClearsOnlyWhatItLoadedAndStillRemembers) {
    const Owned<DynamicAssetLoader> screen = Create<DynamicAssetLoader>();
    const std::string other = AddTemplate("Test/Other");
    loader->GetCache(thing, UAssetType::Template);
    screen->SyncLoadTemplate(thing);
    screen->SyncLoadTemplate(other);
    // The first loader had already cached the shared template, so only the other one counts as
    // loaded by the second loader.
    EXPECT_THAT(mgr.GetDynamicAssetsCacheInfo(), ElementsAre(other));

    screen->ClearCache();
    EXPECT_THAT(mgr.GetCacheAssetsInfo(), ElementsAre(thing));
    EXPECT_THAT(log.Errors(), ElementsAre("[ResMgr]Del Cache Asset Is Null:Test/Other"));
    loader->Release();
    loader->ClearCache();
    // Once the loader has been released, its ClearCache no longer takes the template out of the
    // cache.
    EXPECT_TRUE(mgr.HasCache(thing));
}

TEST_F(Loaders, APreloadIssuesFiveLoadsAFrameFromTheNextOne) {
    AssetTable table;
    for (int index = 0; index < 12; ++index) {
        const std::string path = AddTemplate(Format("Test/{0}", index));
        // Caching each template beforehand leaves no waiting on the load itself, so the count
        // shows only the pace at which loads are issued.
        loader->GetCache(path, table[path] = UAssetType::Template);
    }
    int loaded = 0;
    int loadedAtCompletion = 0;
    // Copies the count at the moment of completion, which shows that the last progress call comes
    // before the completion call.
    pipeline.PreLoad(1, *loader, table, BindUnowned([&](int count, int) { loaded = count; }),
                     BindUnowned([&] { loadedAtCompletion = loaded; }));
    // Twelve assets go out as none in the first frame, then 5, 5 and the remaining 2.
    for (const int expected : {0, 5, 10, 12}) {
        test::RunFrames(1);
        EXPECT_EQ(loaded, expected);
    }
    EXPECT_EQ(loadedAtCompletion, 12);
}

TEST_F(Loaders, APreloadRunsAloneAndOnceUntilUnloadedThoughAnAssetIsMissing) {
    AssetTable table;
    table[thing] = UAssetType::Template;
    table["Test/Missing"] = UAssetType::SceneObject;
    int completions = 0;
    const Action count = BindUnowned([&] { ++completions; });
    // An empty table completes within the call and does not use up the number 1, which the next
    // preload takes.
    pipeline.PreLoad(1, *loader, {}, {}, count);
    EXPECT_EQ(completions, 1);

    pipeline.PreLoad(1, *loader, table, {}, count);
    // Refused with an error because the first preload is still running. Its callback is never
    // called, so the count stops at 2.
    pipeline.PreLoad(2, *loader, table, {}, count);
    ASSERT_TRUE(test::RunUntil([&] { return completions == 2; }));
    pipeline.PreLoad(1, *loader, table, {}, count);
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("PreLoading Now"), HasSubstr("Test/Missing"), HasSubstr("Repeat PreLoad 1")));
    // The missing path holds a cache entry too, so unloading has to remove both.
    EXPECT_THAT(mgr.GetCacheAssetsInfo(), testing::UnorderedElementsAre(thing, "Test/Missing"));

    pipeline.UnloadPreLoad(1);
    EXPECT_THAT(mgr.GetCacheAssetsInfo(), IsEmpty());
    // Unloading frees the number, so the same preload is accepted again instead of being reported
    // as a repeat.
    pipeline.PreLoad(1, *loader, table, {}, count);
    EXPECT_TRUE(test::RunUntil([&] { return completions == 3; }));
}

TEST_F(Loaders, PermanentAssetsAreSortedByKindBeforeTheyAreAnnounced) {
    AssetTable table;
    table["Shader/UI/Image"] = table["Shader/Missing"] = UAssetType::Shader;
    table["Material/Additive"] = UAssetType::Material;
    mgr.SetPermanentAssets(table);
    const GraphicsMgr& graphics = GraphicsMgr::Instance();
    bool wasReady = false;
    AppDispatcher::Instance().AddListener(AppMsg::System_PermanentAssetsInitComplete, BindUnowned([&] {
                                              // Looked up inside the listener, so the flag turns
                                              // true only if the shader and the material are
                                              // already in place when the message goes out.
                                              wasReady = graphics.GetShader("Shader/UI/Image") &&
                                                         graphics.GetMaterial("Material/Additive");
                                          }));
    mgr.InitPermanentAssets();
    ASSERT_TRUE(test::RunUntil([&] { return wasReady; }));
    // A listed shader that failed to load is found as null, while a path that was never sorted
    // among the shaders throws.
    EXPECT_EQ(graphics.GetShader("Shader/Missing"), nullptr);
    EXPECT_ANY_THROW(graphics.GetShader("Material/Additive"));
}

TEST_F(Loaders, AnEmptyPermanentTableCompletesAtOnce) {
    bool isComplete = false;
    pipeline.LoadPermanentAssets({}, BindUnowned([&] { isComplete = true; }));
    // No frame runs in between, so the completion must come from within the call.
    EXPECT_TRUE(isComplete);
}

TEST(Version, APartThatIsNoNumberIsZeroAndAMissingOneThrows) {
    VersionMgr& mgr = VersionMgr::Instance();
    // Splits at the dots into 2, a, 7 and two empty parts. The letter reads as 0, yet the joined
    // text still gives back every part as it was written.
    AppInfoConst::AppVersion = "2.a.7..";
    mgr.Init();
    EXPECT_EQ(mgr.GetMainVersion(mgr.AppVersions), 2);
    EXPECT_EQ(mgr.GetSubVersion(mgr.AppVersions), 0);
    EXPECT_EQ(mgr.GetSmallVersion(mgr.AppVersions), 7);
    EXPECT_EQ(mgr.GetVersionJoinText(mgr.AppVersions), "2.a.7..");
    EXPECT_ANY_THROW(mgr.GetSmallVersion({"1", "2"}));

    AppInfoConst::AppVersion = "";
    mgr.InitVersion();
    // An empty text gives a main version of 0, whereas asking for a part beyond the end of the
    // list throws.
    EXPECT_EQ(mgr.GetMainVersion(mgr.AppVersions), 0);
}

}  // namespace
}  // namespace banyox
