/*
 * Checks how assets are found, loaded, unloaded and refused when damaged. Most tests describe a
 * few assets to a small builder, which turns them into an index and a file reader for a catalog
 * held wholly in memory; the last two use the global catalog behind Resources. Errors are checked
 * by their text, because they have to lead to the faulty file.
 */
#include "platform/assets/resources.h"

#include "platform/assets/template.h"
#include "platform/base/json.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// All pixels get the same color, so a test can check a decoded picture at any position.
std::string Png(int width, int height) { return Bitmap(width, height, {1, 2, 3, 255}).EncodePng(true); }

// A catalog in memory, where each asset's file is "<path>.<kind>".
struct Files {
    // The kind is part of the file name, so one path can hold several assets, such as a template
    // and a sprite both called Knife. Extra index fields, such as a sprite's rect, come in through
    // entry; path, kind and file are set here and replace any given there. Returning the object
    // allows calls to be chained.
    Files& Add(const std::string& path, const std::string& kind, std::string content, Json entry = {}) {
        entry["path"] = path;
        entry["kind"] = kind;
        entry["file"] = path + "." + kind;
        contents[path + "." + kind] = std::move(content);
        index["resources"].Push(entry);
        return *this;
    }
    // The reader owns a copy of the contents because the tests build catalogs from a temporary
    // Files, which is gone before the first asset is loaded.
    AssetCatalog Catalog() const {
        return {index.Dump(), [contents = contents](const std::string& file) { return contents.at(file); }};
    }

    Json index;
    std::map<std::string, std::string> contents;
};

TEST(Assets, LoadByPathAndTypeAndUnloadWhatNobodyHolds) {
    AssetCatalog catalog = Files()
                               .Add("Knife", "template", R"(<object><sprite src="Knife"/></object>)")
                               .Add("Knife", "sprite", Png(8, 8), Json::Object{{"rect", Json::Array{2, 2, 4, 6}}})
                               .Add("Note", "text", "hello")
                               .Catalog();
    // An asset of another type and a path that doesn't exist both give null and no error.
    EXPECT_EQ(catalog.Load<Sprite>("Note"), nullptr);
    EXPECT_EQ(catalog.Load("Nothing"), nullptr);
    const auto note = catalog.Load<TextAsset>("Note");
    EXPECT_EQ(note->Text(), "hello");

    // Weak pointers let the test watch these assets without keeping them loaded itself.
    const std::weak_ptr knife = catalog.Load<Template>("Knife");
    const std::weak_ptr sprite = catalog.Load<Sprite>("Knife");
    // The rect starts at (2, 2) and its last two numbers are width and height, so the sprite
    // measures 4 by 6 and not the picture's 8 by 8.
    EXPECT_EQ(sprite.lock()->Size(), Vec2(4, 6));
    SceneObject& instance = knife.lock()->Instantiate();
    EXPECT_EQ(instance.GetComponent<SpriteRenderer>().sprite, sprite.lock());

    // Nothing holds the template any more, though its instance lives on. The sprite stays because
    // the instance's renderer uses it. Once the instance is destroyed and a frame has passed to
    // carry that out, the sprite can go too.
    catalog.UnloadUnused();
    EXPECT_TRUE(knife.expired());
    EXPECT_FALSE(sprite.expired());
    instance.Destroy();
    test::RunFrames(1);
    catalog.UnloadUnused();
    EXPECT_TRUE(sprite.expired());
    // The test still holds the note, so both unloads passed it over and loading returns the same
    // object.
    EXPECT_EQ(catalog.Load("Note"), note);
}

// Attributes on the reference replace those of the inner template, here position and active, while
// tag, scale and order are kept. The child is named after the last part of the path. Its local (1,
// 0) turns by the board's 90 degrees into (0, 1), and the board's own position moves that to (1,
// 1).
TEST(Assets, ATemplateCanHoldAChangedCopyOfAnother) {
    AssetCatalog catalog =
        Files()
            .Add("Fx/Spark", "template", R"(<object tag="Spark" scale="2"><sprite order="3"/></object>)")
            .Add("Board", "template", R"(<object position="1 0" rotation="90">
                                        <object template="Fx/Spark" position="1 0" active="false"/></object>)")
            .Catalog();
    SceneObject& spark = catalog.Load<Template>("Board")->Instantiate().Child("Spark");
    EXPECT_EQ(spark.Tag(), "Spark");
    EXPECT_FALSE(spark.IsActiveSelf());
    EXPECT_EQ(spark.LocalScale().x, 2);
    EXPECT_NEAR(glm::distance(spark.Position(), Vec3(1, 1, 0)), 0, 1e-5);
    EXPECT_EQ(spark.GetComponent<Renderer>().sortingOrder, 3);
}

// Each message must contain the damaged file's name as well as a hint at the problem. The unknown
// element stands on the second line, hence ":2". The rect that begins at 2 with size 4 reaches 6
// in a picture of 4 by 4. The template that includes "Bad" is itself stored as "Bad", so it would
// never end.
TEST(Assets, ADamagedAssetIsAnErrorThatNamesItsFile) {
    const struct {
        std::string kind, content, problem;
        Json entry;
    } cases[] = {
        {"template", "<object>", ""},
        {"template", "<object>\n<wobble/></object>", ":2"},
        {"template", R"(<object position="left"/>)", "position"},
        {"template", R"(<object><sprite src="No/Such"/></object>)", "No/Such"},
        {"template", R"(<object><object template="Bad"/></object>)", "refers to itself"},
        {"sprite", "GIF89a", "not a PNG"},
        {"sprite", Png(4, 4), "outside", Json::Object{{"rect", Json::Array{2, 2, 4, 4}}}},
        {"shader", R"({"blend": "sideways"})", "sideways"},
        {"material", R"({"shader": "No/Such"})", "No/Such"},
        {"font", "not a font", "scalable", Json::Object{{"files", Json::Array{"Bad.font"}}}},
    };
    for (const auto& each : cases) {
        AssetCatalog catalog = Files().Add("Bad", each.kind, each.content, each.entry).Catalog();
        EXPECT_THAT([&] { catalog.Load("Bad"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Bad." + each.kind), HasSubstr(each.problem))));
    }
    // FromFolder reads the index from disk, so this last case needs a real folder.
    const test::TempFolder folder;
    WriteFile(folder.Path() / "index.json", "{]");
    EXPECT_THAT([&] { AssetCatalog::FromFolder(folder.Path()); }, ThrowsMessage<Error>(HasSubstr("index.json")));
}

TEST(Assets, DownloadedPicturesAreCheckedBeforeTheyAreDecoded) {
    using namespace std::string_literals;
    const std::string good = Png(64, 32);
    EXPECT_EQ(Texture::Decode(good)->Pixels().At(63, 31), (Pixel{1, 2, 3, 255}));

    // A PNG's width starts at byte 16, after the signature and the first chunk's length and type.
    // The size must be refused from the header alone, before memory is claimed for the pixels. The
    // s suffix keeps the zero bytes, at which a plain literal would be cut off.
    const std::string hugePng = std::string(good).replace(16, 4, "\x00\x01\x00\x00"s);
    const std::string hugeJpeg = "\xff\xd8\xff\xe0\x00\x04--\xff\xc0\x00\x11\x08\x7f\xff\x7f\xff\x03"s;
    for (const std::string& huge : {hugePng, hugeJpeg}) {
        EXPECT_THAT([&] { Texture::Decode(huge); }, ThrowsMessage<Error>(HasSubstr("out of range")));
    }
    // The last one keeps the whole 33-byte header with an acceptable size, so it passes the size
    // check and has to fail in the picture data.
    for (const std::string& bad : {""s, "<svg/>"s, "\xff\xd8\xff"s, good.substr(0, 50)})
        EXPECT_THROW(Texture::Decode(bad), Error);
}

// Even an asset that is already in memory isn't ready inside the call, so callers can rely on one
// order of events. A type that doesn't fit still finishes, with a null result.
TEST(Resources, LoadsOverFramesNeverInsideTheCall) {
    Resources::Catalog().Add("Note", std::make_shared<TextAsset>("hello"));
    const auto found = Resources::LoadAsync<TextAsset>("Note");
    const auto misfit = Resources::LoadAsync<Sprite>("Note");
    EXPECT_FALSE(found->IsDone());
    test::RunFrames(1);
    ASSERT_TRUE(found->IsDone() && misfit->IsDone());
    EXPECT_EQ(found->Result<TextAsset>()->Text(), "hello");
    EXPECT_EQ(misfit->Result(), nullptr);
}

// Goes through the real catalog, so a broken asset shows up here by its path and not first in the
// game.
TEST(Resources, EveryBakedSpriteMaterialAndFontLoads) {
    for (const char* kind : {"sprite", "shader", "material", "font"}) {
        for (const std::string& path : Resources::Catalog().Paths({}, kind))
            EXPECT_NO_THROW(Resources::Require(path)) << path;
    }
}

}  // namespace
}  // namespace platform
