// The bundle path, from the shipped archive and a real web server to a loaded asset.
#include <csignal>

#include "framework/core/app/app_const.h"
#include "framework/net/net_const.h"
#include "framework/resources/bundles/asset_bundle_loader.h"
#include "framework/resources/res_mgr.h"
#include "framework/resources/update/version_update_mgr.h"
#include "platform/assets/template.h"
#include "platform/base/text.h"
#include "platform/net/network.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/journey.h"

namespace banyox {
namespace {

namespace fs = std::filesystem;
using platform::Folders;
using platform::WriteFile;
using testing::IsEmpty;

// Loaded bundles are looked up by this lower-case path with its extension.
constexpr const char* kKnives = "prefab/knife.bytes";

// Serves a folder on a loopback port.
class WebServer {
public:
    // The shell prints its own process number and then becomes Python through exec, so that number
    // is the server's. Port 0 lets the system pick a free one, and -u sends the greeting at once,
    // without which the read below would wait on a full buffer. The skipped %*s is not counted, so
    // a good read gives 2.
    explicit WebServer(const fs::path& folder)
        : output_(popen(
              Format("echo $$; cd '{0}' && exec python3 -u -m http.server 0 -b 127.0.0.1 2>/dev/null", folder.string())
                  .c_str(),
              "r")) {
        EXPECT_EQ(std::fscanf(output_, "%d Serving HTTP on %*s port %d", &process_, &port_), 2);
    }
    ~WebServer() {
        // The signal has to come before pclose, which waits for a process that would otherwise
        // serve for ever. Process 0 would mean the test's own process group, hence the check after
        // a failed read.
        if (process_ > 0) kill(process_, SIGTERM);
        pclose(output_);
    }
    std::string Url() const { return Format("http://127.0.0.1:{0}/", port_); }

private:
    FILE* output_;
    int process_ = 0;
    int port_ = 0;
};

// Runs the updater against two packed sets of bundles: "package" stands for what was shipped and
// "served" for what the web server offers. They differ in version and in the name inside the
// template, so the name of a loaded knife tells which set it came from.
class HotUpdate : public test::Journey {
protected:
    // Two templates, each in a bundle of its own, and a third bundle with the sprite that both show.
    void Pack(const fs::path& out, const std::string& version, const std::string& name) {
        // Both sets are baked from this one folder, which each call overwrites. That works because
        // std::system waits for the baker to finish before the next call.
        const fs::path source = scratch.Path() / "source";
        WriteFile(source / "dot.png", platform::Bitmap(4, 4).EncodePng());
        WriteFile(source / "object.xml", Format(R"(<object name="{0}"><sprite src="Sprite/Dot"/></object>)", name));
        WriteFile(source / "index.json", R"({"resources": [
            {"path": "Sprite/Dot", "kind": "sprite", "file": "dot.png"},
            {"path": "Prefab/Board/Log", "kind": "template", "file": "object.xml"},
            {"path": "Prefab/Knife/Dagger", "kind": "template", "file": "object.xml"}]})");
        const std::string command = Format("python3 -B '{0}/tools/baker/bundles.py' '{1}' '{2}' --version {3}",
                                           TARVOK_SOURCE_DIR, source.string(), out.string(), version);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void SetUp() override {
        // The game starts on its built-in resources first; only then are the assets folder, the
        // transport and the modes switched over to the bundles.
        Start();
        Pack(scratch.Path() / "package", "1.0.1", "Old");
        Pack(served, "1.0.2", "New");
        // The served folder has to exist by now, since the server's command changes into it before
        // it starts.
        server.emplace(served);
        // The built-in resources stay where they were opened.
        Folders::SetAssets(scratch.Path() / "package");
        platform::Network::Instance().SetHttpTransport(nullptr);
        NetConst::AssetsWebUrl = server->Url();
        AppConst::IsDevelopMode = false;
        AppConst::IsHotUpdateMode = true;
    }

    // Says yes to the question; gives whether the process completed.
    bool Update() {
        // A capture for this call alone, so an error logged by an earlier run cannot end this one.
        // The run is over when the process completes or logs its first error.
        const test::LogCapture log;
        bool isComplete = false;
        VersionUpdateMgr::Instance().StartUpProcess(BindUnowned([&] { isComplete = true; }));
        const auto isOver = [&] { return isComplete || !log.Errors().empty(); };
        // An update may finish or fail without asking anything, so the wait also ends on that, and
        // the button is tapped only if the run is still going.
        EXPECT_TRUE(test::RunUntil([&] { return isOver() || Game().IsOpen("AffirmUI"); }));
        if (!isOver()) Game().Tap("AffirmUI/affirm");
        EXPECT_TRUE(test::RunUntil(isOver));
        Game().Run(0.5);
        // Drops the bundles in memory and reads the manifest again, so that the next load sees the
        // files as the update left them.
        Bundles().UnloadAllLoadedAB();
        Bundles().InitAssetBundle({});
        return isComplete;
    }

    static AssetBundleMgr& Bundles() { return AssetBundleMgr::Instance(); }
    static auto From(const std::string& bundle) { return AssetBundleLoader::Instance().From(bundle); }
    static std::string KnifeName() {
        const auto [bundle, name] = ResMgr::GetPakAndAssetName("Prefab/Knife/Dagger");
        const auto knife = From(bundle).SyncLoadTemplate(name);
        // Empty both when the template does not load and when its sprite is missing, so a name
        // also proves that the bundle it depends on was loaded.
        return knife && knife->Original().GetComponent<platform::SpriteRenderer>().sprite ? knife->Original().Name()
                                                                                          : "";
    }

    // Declared before the server, so it is destroyed after it: the server stops before its folder
    // goes.
    test::TempFolder scratch;
    const fs::path served = scratch.Path() / "served";
    std::optional<WebServer> server;
};

TEST_F(HotUpdate, AChangedBundleIsFetchedOnceAndLoadsWithWhatItNeeds) {
    ASSERT_TRUE(Update());
    EXPECT_EQ(KnifeName(), "New");
    EXPECT_THAT(AppConst::LocalAssetVersions, testing::ElementsAre("1", "0", "2"));
    // The version file lies outside www and stays, so the second run can still compare versions
    // but would fail if it fetched a list or a bundle again.
    fs::remove_all(served / "www");
    EXPECT_TRUE(Update());
}

struct Versions {
    const char* shipped;
    const char* served;
    const char* knife;
};
class UpdateVersions : public HotUpdate, public testing::WithParamInterface<Versions> {};

// The asset server raises only the last number; the first two may go either way.
TEST_P(UpdateVersions, OnlyTheLastNumberDecides) {
    // Packs over both sets from SetUp before the update begins; the server reads the same folder,
    // so it needs no restart.
    const Versions versions = GetParam();
    Pack(scratch.Path() / "package", versions.shipped, "Old");
    Pack(served, versions.served, "New");
    ASSERT_TRUE(Update());
    EXPECT_EQ(KnifeName(), versions.knife);
}

// 1.9.8 replaces 2.0.7 because 8 is above 7, though its first number is lower. 2.0.7 does not
// replace 1.0.8, because 7 is below 8, and equal numbers fetch nothing.
INSTANTIATE_TEST_SUITE_P(HotUpdate, UpdateVersions,
                         testing::Values(Versions{"2.0.7", "1.9.8", "New"}, Versions{"1.0.8", "2.0.7", "Old"},
                                         Versions{"1.0.7", "1.0.7", "Old"}));

TEST_F(HotUpdate, AnUpdateThatFailsLeavesTheOldAssetsAndIsTakenUpAgain) {
    Game().ExpectError("[VersionUpdateMgr]");
    // Each file is first missing, then broken: a text file turns into a web page, as some servers
    // answer for a missing file, and the bundle is cut to half its length. It is put back at the
    // end of its round, so that one file is at fault at a time and the last update finds
    // everything in order.
    for (const char* file : {"version.txt", "www/android/abfiles.txt", "www/android/prefab/knife.bytes"}) {
        SCOPED_TRACE(file);
        const std::string content = platform::ReadFile(served / file);
        fs::remove(served / file);
        EXPECT_FALSE(Update());
        WriteFile(served / file, platform::Contains(file, ".txt") ? "<html>" : content.substr(0, content.size() / 2));
        EXPECT_FALSE(Update());
        EXPECT_EQ(KnifeName(), "Old");
        WriteFile(served / file, content);
    }
    EXPECT_TRUE(Update());
    EXPECT_EQ(KnifeName(), "New");
}

TEST_F(HotUpdate, BundlesAreSharedCountedAndReleasedWithTheirLastUser) {
    ASSERT_TRUE(Update());
    std::vector<std::string> loaded;
    const auto note =
        BindUnowned([&](const std::shared_ptr<platform::Template>& asset) { loaded.push_back(asset->Name()); });
    From(kKnives).LoadTemplate("Dagger", note);
    // Written with capitals here and in lower case when unloaded below: both name the same bundle.
    From("Prefab/Board.bytes").LoadTemplate("Log", note);
    From(kKnives).LoadTemplate("Dagger", note);
    Game().Run(0.2);
    EXPECT_THAT(loaded, testing::UnorderedElementsAre("Dagger", "Dagger", "Log"));
    EXPECT_EQ(Bundles().GetLoadedAssetBundle(kKnives)->Referenced, 2);
    // The sprite's bundle counts the bundles that depend on it, not the requests: three loads were
    // made, but two bundles use it.
    EXPECT_EQ(Bundles().GetLoadedAssetBundle("sprite/dot.bytes")->Referenced, 2);

    // One unload for each of the two loads. The second releases the knife bundle and its hold on
    // the sprite, which leaves the board and the sprite; the board's unload then takes both.
    for (const char* bundle : {kKnives, kKnives}) Bundles().UnloadAsset(bundle, true);
    EXPECT_EQ(Bundles().GetLoadedABsInfo().size(), 2u);
    Bundles().UnloadAsset("prefab/board.bytes", true);
    EXPECT_THAT(Bundles().GetLoadedABsInfo(), IsEmpty());
}

TEST_F(HotUpdate, ASweepSparesStaticBundlesAndThoseWithWaitingRequests) {
    ASSERT_TRUE(Update());
    Bundles().AddStaticAssetBundle("sprite/dot.bytes");
    // Loading a bundle this way leaves it without a reference, so the sweep would take it. The
    // knives are spared only for the request made below, which is not served until frames run.
    AssetBundleLoader::Instance().SyncLoadAssetBundle(kKnives);
    AssetBundleLoader::Instance().SyncLoadAssetBundle("prefab/board.bytes");
    bool isServed = false;
    From(kKnives).LoadObject("Dagger", BindUnowned([&](const AssetPtr& asset) { isServed = asset != nullptr; }));
    Bundles().UnloadNullReferenceAB();
    EXPECT_TRUE(Bundles().GetLoadedAssetBundle(kKnives));
    EXPECT_FALSE(Bundles().GetLoadedAssetBundle("prefab/board.bytes"));
    Game().Run(0.2);
    EXPECT_TRUE(isServed);

    // The served request holds a reference, which has to be given back before the second sweep can
    // take the knives. The sprite's bundle then stays because it is static.
    Bundles().UnloadAsset(kKnives, true);
    Bundles().UnloadNullReferenceAB();
    ASSERT_EQ(Bundles().GetLoadedABsInfo().size(), 1u);
    EXPECT_EQ(Bundles().GetLoadedABsInfo()[0]->abName, "sprite/dot.bytes");
}

TEST_F(HotUpdate, AMissingManifestIsLoggedAndRequestsCompleteWithNone) {
    const test::LogCapture log;
    Game().ExpectError("");
    bool isInitialised = false;
    // No update has run, so there is no manifest to open. The callback still comes, and before the
    // call returns.
    Bundles().InitAssetBundle(BindUnowned([&] { isInitialised = true; }));
    EXPECT_TRUE(isInitialised);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Cannot open the bundle")));
    int nones = 0;
    From(kKnives).LoadObject("Dagger", BindUnowned([&](const AssetPtr& asset) { nones += !asset; }));
    // Checked without running a frame: the request is answered with null inside the call.
    EXPECT_EQ(nones, 1);
}

TEST_F(HotUpdate, ATruncatedDependencyCompletesItsRequestsWithNone) {
    ASSERT_TRUE(Update());
    fs::resize_file(Bundles().GetFullLoadPath("sprite/dot.bytes"), 100);
    Game().ExpectError("");
    int nones = 0;
    From(kKnives).LoadObject("Dagger", BindUnowned([&](const AssetPtr& asset) { nones += !asset; }));
    Game().Run(0.2);
    EXPECT_EQ(nones, 1);
    EXPECT_EQ(KnifeName(), "");
    // The knife bundle itself was whole, but it is not kept once its dependency has failed.
    EXPECT_THAT(Bundles().GetLoadedABsInfo(), IsEmpty());
}

// An entry is name=mark=length, the new list first and the old one second. For a repeated name the
// last entry counts: "same" and "back" end on the mark the old list has and are left out, while
// "twice" is taken with length 7. Marks are compared with case, so AB differs from ab, and a
// length that is not a number becomes 0. Names that climb out of the folder or start at the root
// are dropped.
TEST(UpdateList, TakesOnlyChangedNamesThatStayInTheFolder) {
    const auto files = VersionUpdateMgr::GetUpdateFileDatas(
        "", "", {"same=1=5", "twice=2=5", "case=AB=x", "../out=1=5", "/root=1=5", "twice=3=7", "back=9=1", "back=1=1"},
        {"same=0=5", "same=1=5", "case=ab=5", "back=1=1", ""});
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(std::pair(files[0].abName, files[0].length), std::pair(std::string("case"), 0));
    EXPECT_EQ(std::pair(files[1].abName, files[1].length), std::pair(std::string("twice"), 7));
}

}  // namespace
}  // namespace banyox
