/*
 * Reads a picture's size from its first bytes without decoding it, writes bitmaps as PNG files and
 * cuts out parts of them. Measure tells the two formats apart by their opening bytes and rejects
 * sizes out of range, so a caller can refuse a picture before paying for its pixels. Failures are
 * thrown as Error.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/format.h"

namespace platform {
namespace {

// The length is given because the bytes include zeros, at which a plain literal would end.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";

struct DeclaredSize {
    std::uint32_t width, height;
};

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) {
        // Without the cast, a byte above 0x7f could be negative and spill ones over the higher
        // bits. The bytes 0x01 0x2c give 300.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

std::optional<DeclaredSize> PngSize(std::string_view bytes) {
    if (!bytes.starts_with(kPngStart) || bytes.size() < kPngStart.size() + 8) {
        return std::nullopt;
    }
    return DeclaredSize{BigEndian(bytes, kPngStart.size(), 4), BigEndian(bytes, kPngStart.size() + 4, 4)};
}

// The three exceptions lie in the same range but do not start a frame.
bool IsJpegFrameHeader(std::uint32_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments (0xff, marker, 16-bit length) up to the frame header.
std::optional<DeclaredSize> JpegSize(std::string_view bytes) {
    constexpr std::size_t kFrameHeaderLength = 9;
    if (!bytes.starts_with(kJpegStart)) {
        return std::nullopt;
    }
    std::size_t at = kJpegStart.size();
    // Nine bytes reach to the end of the width, so all reads below stay within the data.
    while (at + kFrameHeaderLength <= bytes.size() && BigEndian(bytes, at, 1) == 0xff) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (IsJpegFrameHeader(marker)) {
            // The height is stored before the width.
            return DeclaredSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // Markers without a length have no place here, and would let a file hide its real header from us.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) {
            break;
        }
        // A second 0xff is padding, so one step makes it the start of the next marker. Otherwise
        // the length counts its own two bytes but not the marker's: length 16 moves on by 18.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

PixelRect Bitmap::Measure(std::string_view bytes) {
    const auto size = bytes.starts_with(kJpegStart) ? JpegSize(bytes) : PngSize(bytes);
    if (!size) {
        throw Error("not a PNG or JPEG picture");
    }
    // Compared while still unsigned, since a huge value could turn negative as an int.
    if (size->width == 0 || size->height == 0 || size->width > kMaxSide || size->height > kMaxSide) {
        throw Error(Format("a picture of {0} x {1} pixels is out of range", size->width, size->height));
    }
    return {0, 0, static_cast<int>(size->width), static_cast<int>(size->height)};
}

void Bitmap::SavePng(const std::string& file, bool withAlpha) const {
    const std::string png = EncodePng(withAlpha);
    // Cleared so that an older error is not given as the reason.
    errno = 0;
    std::ofstream out(file, std::ios::binary);
    const bool opened = out.is_open();
    out << png;
    // Closing writes out what is still buffered, so a full disk may show only now.
    out.close();
    if (out) return;
    // Saved before the file calls below can change it.
    const int error = errno;
    // A picture cut short by a full disk would pass for a whole one.
    std::error_code ignored;
    // Only a regular file that was really opened is removed, never a device or a file that could
    // not be written to.
    if (opened && std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
    throw Error("Cannot write the picture " + file + (error == 0 ? "" : ": " + SystemReason(error)));
}

// The area may reach beyond the bitmap; pixels there keep the default fill. With x -2 and width 5
// on a bitmap 10 wide, columns 2 to 4 are copied from 0 to 2.
Bitmap Bitmap::Crop(PixelRect area) const {
    Bitmap part(area.width, area.height);
    for (int y = std::max(0, -area.y); y < std::min(area.height, height_ - area.y); ++y) {
        for (int x = std::max(0, -area.x); x < std::min(area.width, width_ - area.x); ++x) {
            part.At(x, y) = At(area.x + x, area.y + y);
        }
    }
    return part;
}

}  // namespace platform
