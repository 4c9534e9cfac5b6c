#include <sys/resource.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "platform/assets/asset_catalog.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/device/memory_use.h"
#include "tests/platform/render/drawing.h"
#include "tests/support/support.h"

namespace platform {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kOrange{200, 100, 0, 255};
constexpr Pixel kClear{};

std::shared_ptr<Texture> FilePicture(const Bitmap& bitmap) { return std::make_shared<Texture>(bitmap.EncodePng(true)); }

// Waits for the decoding that Prefetch started on a decoding thread.
void WaitForDecoding(const Texture& texture) {
    for (int waits = 0; texture.IsPrefetching(); ++waits) {
        ASSERT_LT(waits, 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Decodes the picture on a decoding thread, and frees it.
void DecodeAheadAndFree(const std::string& png) {
    const auto texture = std::make_shared<Texture>(png);
    texture->Prefetch();
    WaitForDecoding(*texture);
    EXPECT_EQ(texture->Pixels().At(0, 0), kRed);
}

void DrawOnce(const Sprite& sprite) {
    Picture([&](Canvas& canvas) { canvas.DrawSprite(sprite, {0, 0, 10, 10}, {}); });
}

TEST(Texture, AFilePictureLetsItsPixelsGoOnceDrawnYetStillRecoloursAPart) {
    // Blue on the left; the sprite on the right, orange above and clear below.
    Bitmap picture(20, 10, kBlue);
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x) picture.At(x, y) = y < 5 ? kOrange : kClear;
    }
    const auto texture = FilePicture(picture);
    const Sprite sprite(texture, {10, 0, 10, 10});
    const struct {
        Paint paint;
        Pixel above;
    } cases[] = {
        {{}, {200, 100, 0}},
        {{.greyed = true}, {118, 118, 118}},
        {{.tint = {1, 1, 0, 1}, .silhouette = true}, {255, 255, 0}},
    };
    for (const auto& [paint, above] : cases) {
        const Bitmap drawn = Picture([&](Canvas& canvas) {
            canvas.FillRect({0, 0, 100, 100}, {}, {Color::FromRgb(0x323232)});
            canvas.DrawSprite(sprite, {0, 0, 100, 100}, {}, paint);
        });
        EXPECT_FALSE(texture->HasPixels());
        EXPECT_THAT(drawn.At(50, 20), IsRgb(above.r, above.g, above.b));
        EXPECT_THAT(drawn.At(50, 80), IsRgb(50, 50, 50));
    }
    EXPECT_EQ(texture->Pixels().At(0, 0), kBlue);
    EXPECT_EQ(texture->Pixels().At(15, 2), kOrange);
}

TEST(Texture, AnOpaquePictureDecodesOpaqueAndAPictureWithAlphaKeepsIt) {
    Bitmap picture(3, 2, kOrange);
    picture.At(1, 1) = {0, 0, 255, 128};
    for (const bool withAlpha : {false, true}) {
        const Bitmap decoded = Bitmap::Decode(picture.EncodePng(withAlpha));
        EXPECT_EQ(decoded.At(0, 0), kOrange);
        EXPECT_EQ(decoded.At(1, 1), (withAlpha ? Pixel{0, 0, 255, 128} : Pixel{0, 0, 255, 255}));
    }
}

TEST(Texture, APictureOfTheResourcesReadsItsFileAgainAndMustKeepItsSize) {
    const test::TempFolder folder;
    const std::string file = (folder.Path() / "spot.png").string();
    WriteFile(folder.Path() / "index.json",
              R"({"resources": [{"path": "Spot", "kind": "sprite", "file": "spot.png"}]})");
    Bitmap(4, 4, kRed).SavePng(file, true);
    const auto catalog = AssetCatalog::FromFolder(folder.Path());
    const auto sprite = catalog->Load<Sprite>("Spot");
    const std::shared_ptr<Texture>& texture = sprite->GetTexture();

    DrawOnce(*sprite);
    ASSERT_FALSE(texture->HasPixels());
    Bitmap(4, 4, kBlue).SavePng(file, true);
    EXPECT_EQ(texture->Pixels().At(1, 1), kBlue);

    DrawOnce(*sprite);
    ASSERT_FALSE(texture->HasPixels());
    Bitmap(8, 8, kBlue).SavePng(file, true);
    const test::LogCapture log;
    EXPECT_EQ(texture->Pixels().At(1, 1), kClear);
    EXPECT_TRUE(log.Contains("8 x 8"));
}

// Its header is whole, so that it is taken for a picture until it is decoded on a decoding thread.
TEST(Texture, ADamagedPictureDecodedAheadIsLoggedOnceAndDrawnAsNothing) {
    const std::string png = Bitmap(64, 64, kRed).EncodePng(true);
    const auto texture = std::make_shared<Texture>(png.substr(0, png.size() / 2));
    texture->Prefetch();
    WaitForDecoding(*texture);
    const test::LogCapture log;
    EXPECT_EQ(texture->Pixels().At(0, 0), kClear);
    EXPECT_EQ(texture->Pixels().At(0, 0), kClear);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("cannot decode the picture")));
}

// Files no larger than `bytes` while it lives; a write past that fails as on a full disk, after the bytes that fit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    void (*previous_)(int);
    rlimit before_{};
};

TEST(Texture, APictureThatCannotBeWrittenSaysWhyAndLeavesNoPartOfItBehind) {
    const test::TempFolder folder;
    // Noise, so that the file is far longer than the limit below.
    Bitmap picture(64, 64);
    for (std::size_t i = 0; i < picture.Pixels().size(); ++i) {
        const auto noise = static_cast<std::uint32_t>(i * 2654435761u);
        picture.Pixels()[i] = {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
                               static_cast<std::uint8_t>(noise >> 8), 255};
    }
    const std::string cutShort = (folder.Path() / "shot.png").string();
    const struct {
        std::string file, reason;
        rlim_t sizeLimit;
    } cases[] = {
        {(folder.Path() / "missing" / "shot.png").string(), "no such file or directory", RLIM_INFINITY},
        {"/dev/full", "no space left on device", RLIM_INFINITY},
        {cutShort, "file too large", 4096},
    };
    for (const auto& [file, reason, sizeLimit] : cases) {
        SCOPED_TRACE(file);
        try {
            const FileSizeLimit limit(sizeLimit);
            picture.SavePng(file);
            ADD_FAILURE() << "saved";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(file + ": " + reason), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
    EXPECT_FALSE(std::filesystem::exists(cutShort));
}

#ifndef TARVOK_SANITIZE  // The sanitizers bring allocators of their own.
// As the game does: the large atlases first, then smaller pictures.
TEST(Texture, ThePixelsThatADecodingThreadMadeGoBackToTheSystemOnceFreed) {
    DecodeAheadAndFree(Bitmap(2048, 2048, kRed).EncodePng(true));
    TrimHeap();
    const std::int64_t before = MemoryUse::Now().resident;
    const std::string background = Bitmap(1024, 1024, kRed).EncodePng(true);
    for (int i = 0; i < 6; ++i) DecodeAheadAndFree(background);
    TrimHeap();
    EXPECT_LT(MemoryUse::Now().resident - before, 2 << 20);
}
#endif

// Counts the textures that it holds, and the rows written to them.
class CountingDevice final : public RenderDevice {
public:
    struct Counts {
        int textures = 0;
        int rows = 0;
    };

    GraphicsFacts Facts() const override { return {}; }
    std::unique_ptr<DeviceTexture> CreateTexture(int, int) override { return std::make_unique<CountedTexture>(counts); }
    PixelRect BeginFrame() override { return {0, 0, 720, 1280}; }
    void Present() override {}
    void BeginCapture(int, int) override {}
    Bitmap EndCapture() override { return {}; }
    void Draw(const DrawCall&) override {}

    // The textures may outlive the device.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();

private:
    struct CountedTexture final : DeviceTexture {
        explicit CountedTexture(std::shared_ptr<Counts> counts) : counts(std::move(counts)) {
            ++this->counts->textures;
        }
        ~CountedTexture() override { --counts->textures; }
        bool BelongsTo(const RenderDevice&) const override { return true; }
        void WriteRows(const Bitmap&, int top, int bottom) override { counts->rows += bottom - top; }
        std::optional<Bitmap> Read(PixelRect) override { return std::nullopt; }

        std::shared_ptr<Counts> counts;
    };
};

// Pictures that an overlay draws, shown or hidden, on a device that counts its textures and the rows written to them.
class ShownPictures {
public:
    explicit ShownPictures(std::function<void(Canvas&, bool isShown)> draw) : draw_(std::move(draw)) {
        auto device = std::make_unique<CountingDevice>();
        counts = device->counts;
        Graphics::Attach(std::move(device));
        Graphics::AddOverlay(overlay_);
        test::RunFrames(1);
    }
    ~ShownPictures() { Graphics::RemoveOverlay(overlay_); }

    // For longer than a screen-sized picture may go unseen and stay on the device.
    void HideForLong() {
        constexpr int kTwelveSeconds = 720;
        isShown_ = false;
        test::RunFrames(kTwelveSeconds);
    }
    // Gives the rows written to the device in the one frame that shows them again.
    int ShowAgain() {
        isShown_ = true;
        counts->rows = 0;
        test::RunFrames(1);
        return counts->rows;
    }

    std::shared_ptr<CountingDevice::Counts> counts;

private:
    std::function<void(Canvas&, bool)> draw_;
    bool isShown_ = true;
    const Callback<Canvas&> overlay_ = BindUnowned([this](Canvas& canvas) { draw_(canvas, isShown_); });
};

TEST(Texture, AScreenSizedPictureUnseenForLongLeavesTheDeviceAndIsBackOnTheFrameThatDrawsIt) {
    const Sprite background(FilePicture(Bitmap(720, 1600, kOrange)));
    const Sprite atlas(FilePicture(Bitmap(1200, 1000, kBlue)));
    ShownPictures pictures([&](Canvas& canvas, bool isBackgroundShown) {
        canvas.DrawSprite(atlas, {0, 0, 10, 10}, {});
        if (isBackgroundShown) canvas.DrawSprite(background, {0, 0, 720, 1280}, {});
    });
    EXPECT_EQ(pictures.counts->textures, 2);

    pictures.HideForLong();
    EXPECT_EQ(pictures.counts->textures, 1);

    EXPECT_EQ(pictures.ShowAgain(), 1600);
    EXPECT_EQ(pictures.counts->textures, 2);
    EXPECT_FALSE(background.GetTexture()->HasPixels());
}

// What a level or the lobby does for the picture that it shows next.
TEST(Texture, APictureThatLeftTheDeviceIsDecodedAgainAheadAndAReadiedOneStays) {
    const std::string png = Bitmap(720, 1600, kOrange).EncodePng(true);
    int reads = 0;
    const Sprite background(std::make_shared<Texture>(png, [&] {
        ++reads;
        return png;
    }));
    const Sprite page(FilePicture(Bitmap(720, 1600, kBlue)));
    page.GetTexture()->Ready();
    ShownPictures pictures([&](Canvas& canvas, bool isShown) {
        if (!isShown) return;
        canvas.DrawSprite(background, {0, 0, 720, 1280}, {});
        canvas.DrawSprite(page, {0, 0, 720, 1280}, {});
    });
    EXPECT_EQ(pictures.counts->textures, 2);

    pictures.HideForLong();
    EXPECT_EQ(pictures.counts->textures, 1);
    EXPECT_TRUE(page.GetTexture()->IsUploaded());
    EXPECT_FALSE(background.GetTexture()->IsUploaded() || background.GetTexture()->HasPixels());

    background.GetTexture()->Prefetch();
    for (int waits = 0; background.GetTexture()->IsPrefetching(); ++waits) {
        ASSERT_LT(waits, 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(reads, 1);

    EXPECT_EQ(pictures.ShowAgain(), 1600);
    EXPECT_EQ(pictures.counts->textures, 2);
    EXPECT_EQ(reads, 1);  // Decoded from what was read ahead.
    EXPECT_FALSE(background.GetTexture()->HasPixels());
    // On the device, nothing is decoded ahead.
    background.GetTexture()->Prefetch();
    EXPECT_FALSE(background.GetTexture()->IsPrefetching() || background.GetTexture()->HasPixels());
}

TEST(Texture, TheLargePicturesAreUploadedOneAFrameBeforeTheyAreDrawnAndDrawnWithoutAnotherUpload) {
    const test::TempFolder folder;
    WriteFile(folder.Path() / "index.json", R"({"resources": [
        {"path": "Atlas", "kind": "sprite", "file": "atlas.png"},
        {"path": "Other", "kind": "sprite", "file": "other.png"},
        {"path": "Background", "kind": "sprite", "file": "background.png"},
        {"path": "Page", "kind": "sprite", "file": "pictures/UI/page.png"}]})");
    Bitmap(1200, 1000, kBlue).SavePng((folder.Path() / "atlas.png").string(), true);
    Bitmap(1000, 1200, kRed).SavePng((folder.Path() / "other.png").string(), true);
    Bitmap(720, 1600, kOrange).SavePng((folder.Path() / "background.png").string(), true);
    std::filesystem::create_directories(folder.Path() / "pictures/UI");
    Bitmap(90, 60, kRed).SavePng((folder.Path() / "pictures/UI/page.png").string(), true);
    const auto catalog = AssetCatalog::FromFolder(folder.Path());
    auto device = std::make_unique<CountingDevice>();
    const std::shared_ptr counts = device->counts;
    Graphics::Attach(std::move(device));

    catalog->ReadyPictures();
    catalog->ReadyPictures(std::array<std::string_view, 1>{"pictures/UI/"});
    const std::shared_ptr<Texture> atlas = catalog->Picture("atlas.png");
    const std::shared_ptr<Texture> other = catalog->Picture("other.png");
    for (int waits = 0; atlas->IsPrefetching() || other->IsPrefetching(); ++waits) {
        ASSERT_LT(waits, 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    test::RunFrames(1);
    EXPECT_EQ(counts->textures, 1);
    test::RunFrames(1);
    EXPECT_EQ(counts->textures, 2);
    EXPECT_EQ(counts->rows, 2200);
    EXPECT_TRUE(atlas->IsUploaded() && other->IsUploaded());
    EXPECT_FALSE(atlas->HasPixels() || other->HasPixels());

    // Kept by the catalog while no sprite holds them, and found on the device by the sprites loaded later.
    const auto sprite = catalog->Load<Sprite>("Atlas");
    EXPECT_EQ(sprite->GetTexture(), atlas);
    const Callback<Canvas&> overlay = BindUnowned([&](Canvas& canvas) {
        canvas.DrawSprite(*sprite, {0, 0, 10, 10}, {});
    });
    Graphics::AddOverlay(overlay);
    // The next readied one, which screens share though it is small, comes in this frame.
    test::RunFrames(1);
    EXPECT_EQ(counts->textures, 3);
    EXPECT_EQ(counts->rows, 2200 + 60);
    EXPECT_FALSE(atlas->HasPixels());
    EXPECT_TRUE(catalog->Picture("pictures/UI/page.png")->IsUploaded());
    Graphics::RemoveOverlay(overlay);

    // A picture no bigger than the screen that no screens share waits to be drawn.
    EXPECT_FALSE(catalog->Picture("background.png")->IsUploaded());
}

// As after a hot update or on a damaged disk.
TEST(Texture, APictureWhoseFileCannotBeReadAgainIsLoggedOnceAndDrawnAsNothing) {
    const test::TempFolder folder;
    WriteFile(folder.Path() / "index.json", R"({"resources": [
        {"path": "Prefetched", "kind": "sprite", "file": "pictures/UI/prefetched.png"},
        {"path": "Readied", "kind": "sprite", "file": "pictures/UI/readied.png"}]})");
    std::filesystem::create_directories(folder.Path() / "pictures/UI");
    for (const char* file : {"prefetched.png", "readied.png"})
        Bitmap(720, 1280, kBlue).SavePng((folder.Path() / "pictures/UI" / file).string(), true);
    const auto catalog = AssetCatalog::FromFolder(folder.Path());
    const auto prefetched = catalog->Load<Sprite>("Prefetched");
    const auto readied = catalog->Load<Sprite>("Readied");
    ShownPictures pictures([&](Canvas& canvas, bool isShown) {
        if (!isShown) return;
        canvas.DrawSprite(*prefetched, {0, 0, 720, 1280}, {});
        canvas.DrawSprite(*readied, {0, 0, 720, 1280}, {});
    });
    pictures.HideForLong();
    ASSERT_FALSE(prefetched->GetTexture()->IsUploaded() || readied->GetTexture()->IsUploaded());

    std::filesystem::remove_all(folder.Path() / "pictures");
    const test::LogCapture log;
    prefetched->GetTexture()->Prefetch();
    catalog->ReadyPictures(std::array<std::string_view, 1>{"pictures/UI/"});
    EXPECT_EQ(pictures.ShowAgain(), 2 * 1280);
    pictures.ShowAgain();
    EXPECT_THAT(log.Errors(), testing::UnorderedElementsAre(testing::HasSubstr("prefetched.png: Cannot open"),
                                                            testing::HasSubstr("readied.png: Cannot open")));
    EXPECT_EQ(prefetched->GetTexture()->Pixels().At(0, 0), kClear);
}

// A background whose file is read again once it has left the device, and the thread that read it last.
struct ReadAgainBackground {
    const std::string png = Bitmap(720, 1600, kOrange).EncodePng(true);
    std::atomic<std::thread::id> reader;
    const Sprite sprite{std::make_shared<Texture>(png, [this] {
        reader = std::this_thread::get_id();
        return png;
    })};
    ShownPictures pictures{[this](Canvas& canvas, bool isShown) {
        if (isShown) canvas.DrawSprite(sprite, {0, 0, 720, 1280}, {});
    }};
};

// The file is read again with the decoding, where the main thread does not wait for the disk.
TEST(Texture, APictureIsReadAgainAwayFromTheMainThread) {
    ReadAgainBackground background;
    background.pictures.HideForLong();
    background.sprite.GetTexture()->Prefetch();
    EXPECT_EQ(background.pictures.ShowAgain(), 1600);
    EXPECT_NE(background.reader.load(), std::thread::id());
    EXPECT_NE(background.reader.load(), std::this_thread::get_id());
}

// Where no decoding thread can start, the frame that draws the picture reads it; once one can, the file is read there.
TEST(Texture, APictureIsDrawnThoughNoDecodingThreadCouldStart) {
    ReadAgainBackground background;
    const test::LogCapture log;
    for (const bool canStart : {false, true}) {
        SCOPED_TRACE(canStart ? "once a thread can start" : "while none can");
        background.pictures.HideForLong();
        {
            std::optional<test::ThreadsCannotStart> noThreads;
            if (!canStart) noThreads.emplace();
            background.sprite.GetTexture()->Prefetch();
        }
        // Else the frame would wait for it for ever.
        ASSERT_FALSE(!canStart && background.sprite.GetTexture()->IsPrefetching())
            << "left to a thread that never came";
        EXPECT_EQ(background.pictures.ShowAgain(), 1600);
        EXPECT_EQ(background.reader.load() == std::this_thread::get_id(), !canStart);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());  // Such as a decoding that was dropped, or failed.
}

// Its decoding owns what it reads: a picture may go while its file is read again, or while it waits to be, and then
// its file is not read.
TEST(Texture, APictureMayGoWhileItIsDecodedAhead) {
    const std::string png = Bitmap(720, 1600, kOrange).EncodePng(true);
    std::promise<void> go;
    const std::shared_future<void> released = go.get_future().share();
    std::atomic<int> reads = 0;
    constexpr int kBackgrounds = 4;  // More than there are decoding threads.
    std::vector<std::unique_ptr<Sprite>> backgrounds;
    for (int i = 0; i < kBackgrounds; ++i) {
        backgrounds.push_back(std::make_unique<Sprite>(std::make_shared<Texture>(png, [png, &reads, released] {
            ++reads;
            released.wait();
            return png;
        })));
    }
    ShownPictures pictures([&](Canvas& canvas, bool isShown) {
        for (const auto& background : backgrounds) {
            if (isShown) canvas.DrawSprite(*background, {0, 0, 720, 1280}, {});
        }
    });
    pictures.HideForLong();
    for (const auto& background : backgrounds) background->GetTexture()->Prefetch();
    for (int waits = 0; reads == 0; ++waits) {
        ASSERT_LT(waits, 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int i = 0; i < 4; ++i) std::make_shared<Texture>(png)->Prefetch();
    backgrounds.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int begun = reads;
    EXPECT_LT(begun, kBackgrounds);
    go.set_value();
    DecodeAheadAndFree(Bitmap(90, 60, kRed).EncodePng(true));
    EXPECT_EQ(reads, begun);
}

}  // namespace
}  // namespace platform
