#include "platform/render/texture.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/work_threads.h"
#include "platform/device/memory_use.h"
#include "platform/render/render_device.h"

namespace platform {
namespace {

constexpr std::uint64_t kFramesUnseen = 600;      // About ten seconds.
constexpr int kMostPixelsForgotten = 720 * 1600;  // A background for the tallest screens.
// Enough for the two large atlases to decode side by side as the game starts, the rest of the pictures behind them.
constexpr int kDecodingThreads = 2;

struct DrawnTextures {
    std::vector<Texture*> forgettable;  // Those that may let their device copy go.
    std::vector<Texture*> readied;      // Those to upload before they are drawn, in order.
    std::uint64_t frame = 0;
    bool hasFreedPixels = false;
    bool hasUploaded = false;  // In this frame.
};

Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) {
            continue;
        }
        const auto scale = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
    return bitmap;
}

Bitmap DecodeFile(std::string_view bytes, PixelRect size) {
    Bitmap bitmap = Premultiplied(Bitmap::Decode(bytes));
    if (bitmap.Width() != size.width || bitmap.Height() != size.height) {
        throw Error(Format("the picture is now {0} x {1} pixels", bitmap.Width(), bitmap.Height()));
    }
    return bitmap;
}

// From the bytes when they are kept, which it reads where they are; else from what `readAgain` gives.
Bitmap DecodeFile(const std::shared_ptr<const std::string>& encoded, const std::function<std::string()>& readAgain,
                  PixelRect size) {
    if (encoded) return DecodeFile(*encoded, size);
    return DecodeFile(readAgain(), size);
}

// Pixels are the largest blocks that the game allocates, made on a decoding thread and freed on the main one. Left to
// itself, the allocator would raise the size from which a block gets a mapping of its own to that of the largest block
// freed so far, and from then on keep pixels in the heap of the thread that decoded them, whose free top it never gives
// back to the system. Held where it starts, a block this large is given back as it is freed.
void GiveBackLargeBlocks() {
    constexpr int kOwnMappingBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

WorkThreads& Decoders() {
    static WorkThreads decoders("decoding pictures", [] {
        GiveBackLargeBlocks();
        return kDecodingThreads;
    }());
    return decoders;
}

Pixel Recolour(Pixel pixel, Recolor recolor) {
    const auto luminance = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    const std::uint8_t value = recolor == Recolor::Grey ? luminance : pixel.a;
    return {value, value, value, pixel.a};
}

}  // namespace

// One decoding of a picture's file, done by whoever claims it first: a decoding thread, or the frame that needs the
// pixels before a thread has come to it. It owns what it reads, so the picture may go while it runs.
struct Texture::FileDecoding {
    void Run() {
        if (isClaimed.exchange(true)) return;
        try {
            result.set_value(DecodeFile(encoded, readAgain, size));
        } catch (...) {
            result.set_exception(std::current_exception());
        }
    }

    std::shared_ptr<const std::string> encoded;
    std::function<std::string()> readAgain;
    PixelRect size;
    std::atomic<bool> isClaimed = false;
    std::promise<Bitmap> result;
};

Texture::Texture(int width, int height) : width_(width), height_(height), pixels_(width, height) {}

Texture::Texture(Bitmap bitmap)
    : width_(bitmap.Width()), height_(bitmap.Height()), pixels_(Premultiplied(std::move(bitmap))) {}

Texture::Texture(std::string encoded, std::function<std::string()> readAgain)
    : encoded_(std::make_shared<const std::string>(std::move(encoded))), readAgain_(std::move(readAgain)) {
    const PixelRect size = Bitmap::Measure(*encoded_);
    width_ = size.width;
    height_ = size.height;
    remake_ = [this] { return DecodeFile(encoded_, readAgain_, {0, 0, width_, height_}); };
}

// A decoding that has not started is dropped; one that has owns what it reads, and its result goes unread.
Texture::~Texture() {
    if (fileDecoding_) fileDecoding_->isClaimed = true;
    if (isForgettable_) std::erase(Immortal<DrawnTextures>().forgettable, this);
    if (isReadied_) std::erase(Immortal<DrawnTextures>().readied, this);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    return std::make_shared<Texture>(Bitmap::Decode(bytes));
}

void Texture::Prefetch() {
    // Only a file can be decoded away from the main thread; a copy reads its original. One that has left the device
    // is read again there too: the file may have become unreadable, which the frame that draws it reports.
    if (uploaded_ || HasPixels() || decoding_.valid() || !remake_ || (!encoded_ && !readAgain_)) return;
    Bitmap::StartCodecs();
    auto decoding = std::make_shared<FileDecoding>();
    decoding->encoded = encoded_;
    decoding->readAgain = readAgain_;
    decoding->size = {0, 0, width_, height_};
    decoding_ = decoding->result.get_future();
    fileDecoding_ = decoding;
    Decoders().Post([decoding = std::move(decoding)] { decoding->Run(); });
}

void Texture::Ready() {
    Prefetch();
    isKept_ = true;
    if (uploaded_ || isReadied_) return;
    Immortal<DrawnTextures>().readied.push_back(this);
    isReadied_ = true;
}

bool Texture::StaysOnDevice(PixelRect size) { return size.width * size.height > kMostPixelsForgotten; }

bool Texture::IsPrefetching() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void Texture::StartDecoding() {
    if (HasPixels() || decoding_.valid() || !remake_) {
        return;
    }
    decoding_ = std::async(std::launch::deferred, remake_);
}

const Bitmap& Texture::Pixels() {
    StartDecoding();
    if (!decoding_.valid()) {
        return pixels_;
    }
    // Bytes at hand are sooner decoded here than waited for behind other pictures; nothing when a decoding thread has
    // begun them. A file to read again is read there, never here: where no decoding thread could start, Prefetch
    // has already read and decoded it.
    if (fileDecoding_ && fileDecoding_->encoded) fileDecoding_->Run();
    fileDecoding_ = nullptr;
    try {
        pixels_ = decoding_.get();
        if (readAgain_) encoded_.reset();
    } catch (const std::exception& error) {
        // Said once; from then on the picture is simply not there, and the rest of the frame still is.
        Log::Error(Format("[Texture]{0}: {1}", Path(), error.what()));
        pixels_ = Bitmap(width_, height_);
        remake_ = nullptr;
    }
    return pixels_;
}

Bitmap Texture::Part(PixelRect area) {
    const bool isInMemory = HasPixels() || decoding_.valid();
    if (!isInMemory && uploaded_) {
        if (std::optional<Bitmap> part = uploaded_->Read(area)) {
            return *std::move(part);
        }
    }
    Bitmap part = Pixels().Crop(area);
    // Made for this part only: nothing may draw the whole picture again soon, and drawing makes them again.
    if (!isInMemory && remake_) {
        pixels_ = Bitmap();
    }
    return part;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    Pixels();
    if (x < 0 || y < 0 || x + patch.Width() > width_ || y + patch.Height() > height_) {
        throw Error("The patch does not fit the texture");
    }
    for (int row = 0; row < patch.Height(); ++row) {
        std::copy_n(&patch.At(0, row), patch.Width(), &pixels_.At(x, y + row));
    }
    // What is written can no longer be made again.
    remake_ = nullptr;
    encoded_.reset();
    staleTop_ = staleTop_ < staleBottom_ ? std::min(staleTop_, y) : y;
    staleBottom_ = std::max(staleBottom_, y + patch.Height());
}

Texture& Texture::Recolored(PixelRect area, Recolor recolor) {
    for (const Copy& copy : copies_) {
        if (copy.area == area && copy.recolor == recolor) {
            return *copy.texture;
        }
    }
    const auto recolour = [this, area, recolor] {
        Bitmap part = Part(area);
        for (Pixel& pixel : part.Pixels()) {
            pixel = Recolour(pixel, recolor);
        }
        return part;
    };
    // The copies go with their original, so the copy may call on it to make its pixels again.
    auto texture = std::make_unique<Texture>(area.width, area.height);
    texture->isKept_ = isKept_;
    texture->pixels_ = recolour();
    texture->remake_ = recolour;
    texture->staleTop_ = 0;
    texture->staleBottom_ = area.height;
    return *copies_.emplace_back(Copy{area, recolor, std::move(texture)}).texture;
}

DeviceTexture& Texture::Upload(RenderDevice& device) {
    if (!uploaded_ || !uploaded_->BelongsTo(device)) {
        uploaded_ = device.CreateTexture(width_, height_);
        if (!isForgettable_ && !isKept_ && remake_ && !StaysOnDevice({0, 0, width_, height_})) {
            Immortal<DrawnTextures>().forgettable.push_back(this);
            isForgettable_ = true;
        }
        staleTop_ = 0;
        staleBottom_ = height_;
    }
    if (staleTop_ < staleBottom_) {
        uploaded_->WriteRows(Pixels(), staleTop_, staleBottom_);
        staleTop_ = staleBottom_ = 0;
        Immortal<DrawnTextures>().hasUploaded |= StaysOnDevice({0, 0, width_, height_});
    }
    lastDrawn_ = Immortal<DrawnTextures>().frame;
    // The device keeps the picture now, and the pixels can be made again should anyone read them.
    if (remake_ && HasPixels()) {
        pixels_ = Bitmap();
        Immortal<DrawnTextures>().hasFreedPixels = true;
    }
    return *uploaded_;
}

void Texture::EndFrame(RenderDevice& device) {
    DrawnTextures& drawn = Immortal<DrawnTextures>();
    // Those drawn already need no more.
    std::erase_if(drawn.readied, [&](Texture* texture) {
        const bool isDone = texture->uploaded_ && texture->uploaded_->BelongsTo(device);
        if (isDone) texture->isReadied_ = false;
        return isDone;
    });
    const auto decoded = std::ranges::find_if(drawn.readied, [](const Texture* texture) {
        return texture->HasPixels() || (texture->decoding_.valid() && !texture->IsPrefetching());
    });
    if (!std::exchange(drawn.hasUploaded, false) && decoded != drawn.readied.end()) {
        Texture& texture = **decoded;
        texture.isReadied_ = false;
        drawn.readied.erase(decoded);
        texture.Upload(device);
        drawn.hasUploaded = false;
    }
    ++drawn.frame;
    for (Texture* texture : drawn.forgettable) {
        const bool isUnseen = drawn.frame - texture->lastDrawn_ > kFramesUnseen;
        if (isUnseen && !texture->isKept_ && texture->uploaded_ && texture->remake_ && !texture->HasPixels())
            texture->uploaded_.reset();
    }
    // Decoding leaves large holes in the heap, which would otherwise stay resident.
    if (std::exchange(drawn.hasFreedPixels, false)) TrimHeap();
}

}  // namespace platform
