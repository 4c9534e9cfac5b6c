// A picture in main memory: 8-bit RGBA, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

class Bitmap {
public:
    // The longest side of a picture that will be decoded.
    static constexpr int kMaxSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads a PNG or JPEG. Throws on anything else, and on an oversized picture before decoding it.
    static Bitmap Decode(std::string_view bytes);
    // Before the first decoding on another thread, on the thread that starts it: what the decoders share on their
    // first use is made here, once.
    static void StartCodecs();
    // The size that the header of a PNG or JPEG declares, with the same checks.
    static PixelRect Measure(std::string_view bytes);

    // Without `withAlpha` the file is 24-bit RGB.
    std::string EncodePng(bool withAlpha = false) const;
    // Throws when the file cannot be written.
    void SavePng(const std::string& file, bool withAlpha = false) const;

    // What lies outside this picture comes out transparent.
    Bitmap Crop(PixelRect area) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    std::vector<Pixel>& Pixels() { return pixels_; }
    const std::vector<Pixel>& Pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace platform
