#include "platform/render/texture.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/render_device.h"

namespace platform {
namespace {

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

Pixel Recolour(Pixel pixel, Recolor recolor) {
    const auto luminance = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    const std::uint8_t value = recolor == Recolor::Grey ? luminance : pixel.a;
    return {value, value, value, pixel.a};
}

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height), pixels_(width, height) {}

Texture::Texture(Bitmap bitmap)
    : width_(bitmap.Width()), height_(bitmap.Height()), pixels_(Premultiplied(std::move(bitmap))) {}

Texture::Texture(std::string encoded) : encoded_(std::move(encoded)) {
    const PixelRect size = Bitmap::Measure(encoded_);
    width_ = size.width;
    height_ = size.height;
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    return std::make_shared<Texture>(Bitmap::Decode(bytes));
}

void Texture::Prefetch() { StartDecoding(std::launch::async); }

bool Texture::IsPrefetching() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void Texture::StartDecoding(std::launch policy) {
    if (encoded_.empty()) {
        return;
    }
    decoding_ =
        std::async(policy, [bytes = std::exchange(encoded_, {})] { return Premultiplied(Bitmap::Decode(bytes)); });
}

const Bitmap& Texture::Pixels() {
    StartDecoding(std::launch::deferred);
    if (!decoding_.valid()) {
        return pixels_;
    }
    try {
        pixels_ = decoding_.get();
    } catch (const std::exception& error) {
        // Said once; from then on the picture is simply not there, and the rest of the frame still is.
        Log::Error(Format("[Texture]{0}: {1}", Path(), error.what()));
        pixels_ = Bitmap(width_, height_);
    }
    return pixels_;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    Pixels();
    if (x < 0 || y < 0 || x + patch.Width() > width_ || y + patch.Height() > height_) {
        throw Error("The patch does not fit the texture");
    }
    for (int row = 0; row < patch.Height(); ++row) {
        std::copy_n(&patch.At(0, row), patch.Width(), &pixels_.At(x, y + row));
    }
    staleTop_ = staleTop_ < staleBottom_ ? std::min(staleTop_, y) : y;
    staleBottom_ = std::max(staleBottom_, y + patch.Height());
}

Texture& Texture::Recolored(PixelRect area, Recolor recolor) {
    for (const Copy& copy : copies_) {
        if (copy.area == area && copy.recolor == recolor) {
            return *copy.texture;
        }
    }
    Bitmap part = Pixels().Crop(area);
    for (Pixel& pixel : part.Pixels()) {
        pixel = Recolour(pixel, recolor);
    }
    auto texture = std::make_unique<Texture>(area.width, area.height);
    texture->Write(0, 0, part);
    return *copies_.emplace_back(Copy{area, recolor, std::move(texture)}).texture;
}

DeviceTexture& Texture::Upload(RenderDevice& device) {
    if (!uploaded_ || !uploaded_->BelongsTo(device)) {
        uploaded_ = device.CreateTexture(width_, height_);
        staleTop_ = 0;
        staleBottom_ = height_;
    }
    if (staleTop_ < staleBottom_) {
        uploaded_->WriteRows(Pixels(), staleTop_, staleBottom_);
        staleTop_ = staleBottom_ = 0;
    }
    return *uploaded_;
}

}  // namespace platform
