// Bitmap's two codecs.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <mutex>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/render/bitmap.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface, const char* doing) {
    if (!surface) {
        throw Error(Format("cannot {0} the picture: {1}", doing, SDL_GetError()));
    }
    return {surface, SDL_FreeSurface};
}

// The library keeps a record for each thread that it is called on, where it writes its error text, and frees it only
// for the threads that it started itself. A thread that decodes frees its own as it ends.
void FreeThreadRecordAtThreadEnd() {
    thread_local const struct ThreadRecord {
        ~ThreadRecord() { SDL_TLSCleanup(); }
    } record;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

// Pictures are decoded on several threads, and the library's lazy start-up is not safe for that. Nor is its first
// look at the processor: two threads at it at once can leave it believing that there is no SSE2, and from then on it
// has no way to convert sounds, and copies pixels the slow way. The library also shares one record of each pixel
// format between the surfaces of every thread, made with the first such surface and freed with the last, behind a
// lock that the race check cannot see: those of the formats that pictures come in and go out in are made here, before
// the decoding threads, and kept.
void Bitmap::StartCodecs() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_HasSSE2();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) SDL_AllocFormat(format);
    });
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    Measure(bytes);
    StartCodecs();
    FreeThreadRecordAtThreadEnd();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface = Own(IMG_Load_RW(stream, 1), "decode");
    // Pixels by value convert straight into the bitmap; a palette or a transparent colour needs a surface first.
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get())) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert");
    }
    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels_.data(), surface->w * int{sizeof(Pixel)}) != 0) {
        throw Error(Format("cannot convert the picture: {0}", SDL_GetError()));
    }
    return bitmap;
}

std::string Bitmap::EncodePng(bool withAlpha) const {
    StartCodecs();
    const Uint32 format = withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 0, format), "encode");
    SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * int{sizeof(Pixel)}, format,
                      surface->pixels, surface->pitch);

    std::string encoded;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &encoded;
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw Error(Format("cannot encode the picture: {0}", SDL_GetError()));
    }
    return encoded;
}

}  // namespace platform
