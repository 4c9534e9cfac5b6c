/*
 * Draws indexed triangles with SDL's renderer, to the window or to a capture texture, and moves
 * pixels to and from textures. BeginFrame binds and clears the window and Present shows it;
 * BeginCapture binds and clears a texture and EndCapture reads it back. Draw goes to whichever was
 * bound last, so the order of these calls decides where pixels land. Textures hold the renderer
 * weakly and may outlive the device. A window is paired with one start of SDL's video subsystem,
 * and both are released together.
 */
#include "platform/render/sdl/sdl_render_device.h"

#include <SDL.h>

#include <cstddef>

#include "platform/base/error.h"
#include "platform/base/format.h"

namespace platform {
namespace {

constexpr int kBytesPerPixel = sizeof(Pixel);

// Draw passes DeviceVertex arrays to SDL through a cast, without converting them, so the two
// layouts must agree.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex) &&
              offsetof(DeviceVertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

template <class T>
T* Checked(T* made, const char* what) {
    if (!made) {
        throw Error(Format("Cannot create {0}: {1}", what, SDL_GetError()));
    }
    return made;
}

// The source factor of one takes colours as already multiplied by their alpha. With source 0.5,
// alpha 0.5 and destination 0.2, Normal gives 0.5 + 0.2 * 0.5 = 0.6. Multiply adds source *
// destination to that same second term, and Screen with 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
SDL_BlendMode ToSdl(BlendMode blend) {
    SDL_BlendFactor source = SDL_BLENDFACTOR_ONE;
    SDL_BlendFactor destination = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (blend) {
        case BlendMode::Normal: break;
        case BlendMode::Additive: destination = SDL_BLENDFACTOR_ONE; break;
        case BlendMode::Multiply: source = SDL_BLENDFACTOR_DST_COLOR; break;
        case BlendMode::Screen: destination = SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR; break;
    }
    // Alpha is mixed the usual way in every mode, so a picture that starts opaque stays so.
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture final : public DeviceTexture {
public:
    SdlTexture(const RenderDevice& device, const std::shared_ptr<SDL_Renderer>& renderer, int width, int height,
               SDL_TextureAccess access)
        : device_(&device),
          renderer_(renderer),
          texture_(
              Checked(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height), "a texture")) {
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    ~SdlTexture() override {
        // A renderer that has gone took its textures with it.
        if (!renderer_.expired()) {
            SDL_DestroyTexture(texture_);
        }
    }

    // The second test also covers a new device that happens to be made at the address of one that
    // has gone.
    bool BelongsTo(const RenderDevice& device) const override { return &device == device_ && !renderer_.expired(); }

    void WriteRows(const Bitmap& source, int top, int bottom) override {
        // `bottom` is exclusive: 10 and 14 upload four rows. The rows are full width, so the pitch
        // is simply the bitmap's width in bytes.
        const SDL_Rect rows{0, top, source.Width(), bottom - top};
        SDL_UpdateTexture(texture_, &rows, &source.At(0, top), source.Width() * kBytesPerPixel);
    }

    std::optional<Bitmap> Read(PixelRect area) override {
        const std::shared_ptr<SDL_Renderer> renderer = renderer_.lock();
        if (!renderer) {
            return std::nullopt;
        }
        // A texture that is not a target cannot be read, so the part is drawn to a clear one, pixel for pixel. Drawing
        // as usual over nothing leaves each pixel as it was, and needs no other shading from the driver.
        SDL_Texture* const previous = SDL_GetRenderTarget(renderer.get());
        const SdlTexture target(*device_, renderer, area.width, area.height, SDL_TEXTUREACCESS_TARGET);
        SDL_SetRenderTarget(renderer.get(), target.Get());
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
        SDL_RenderClear(renderer.get());
        // The mode stays on the texture afterwards, which does no harm because Draw sets its own
        // before each use.
        SDL_SetTextureBlendMode(texture_, ToSdl(BlendMode::Normal));
        const SDL_Rect source{area.x, area.y, area.width, area.height};
        SDL_RenderCopy(renderer.get(), texture_, &source, nullptr);
        Bitmap part(area.width, area.height);
        const int status = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, part.Pixels().data(),
                                                area.width * kBytesPerPixel);
        // Put back before the status is looked at, so that a failed read also leaves later drawing
        // on the caller's target, and before `target` is destroyed.
        SDL_SetRenderTarget(renderer.get(), previous);
        if (status != 0) {
            throw Error(Format("Cannot read a texture back: {0}", SDL_GetError()));
        }
        return part;
    }

    SDL_Texture* Get() const { return texture_; }

private:
    const RenderDevice* device_;
    // Weak, so that a texture someone still keeps does not hold the renderer open after its
    // device.
    std::weak_ptr<SDL_Renderer> renderer_;
    SDL_Texture* texture_;
};

class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(std::shared_ptr<SDL_Window> window) : window_(std::move(window)) {
        // SDL reads this hint while it creates a renderer, so it has to come first.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer_.reset(Checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED), "an OpenGL renderer"),
                        SDL_DestroyRenderer);
    }

    GraphicsFacts Facts() const override {
        constexpr unsigned kGlVendor = 0x1f00;
        constexpr unsigned kGlRenderer = 0x1f01;
        const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
        const auto ask = [&](unsigned what) {
            // Both a missing function and a null answer become "unknown", since a std::string
            // cannot be built from null.
            const char* answer = getString ? getString(what) : nullptr;
            return std::string(answer ? answer : "unknown");
        };
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        return {ask(kGlRenderer), info.name, ask(kGlVendor)};
    }

    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height) override {
        return std::make_unique<SdlTexture>(*this, renderer_, width, height, SDL_TEXTUREACCESS_STATIC);
    }

    PixelRect BeginFrame() override {
        ClearTarget(nullptr);
        PixelRect output;
        // This is the size in pixels, which on a dense display can be larger than the window's own
        // size.
        SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
        return output;
    }

    void Present() override { SDL_RenderPresent(renderer_.get()); }

    void BeginCapture(int width, int height) override {
        // Captures of the same size reuse one texture. The area is recorded only after the new
        // texture exists, so if creating it throws, the old texture and its area still match.
        if (const PixelRect area{0, 0, width, height}; area != captureArea_) {
            capture_ = std::make_unique<SdlTexture>(*this, renderer_, width, height, SDL_TEXTUREACCESS_TARGET);
            captureArea_ = area;
        }
        ClearTarget(capture_->Get());
    }

    // Reads whatever target is bound, so no BeginFrame may come between BeginCapture and this. A
    // texture's Read may, as it restores the target. The capture stays bound afterwards until the
    // next BeginFrame.
    Bitmap EndCapture() override {
        Bitmap picture(captureArea_.width, captureArea_.height);
        if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                                 picture.Width() * kBytesPerPixel) != 0) {
            throw Error(Format("Cannot read the frame: {0}", SDL_GetError()));
        }
        return picture;
    }

    void Draw(const DrawCall& call) override {
        // The cast is unchecked: the texture must come from a device of this class, and BelongsTo
        // tells whether it is from this very one.
        SDL_Texture* texture = call.texture ? static_cast<SdlTexture*>(call.texture)->Get() : nullptr;
        if (texture) {
            // SDL takes the blend mode of textured triangles from the texture and that of plain
            // ones from the renderer.
            SDL_SetTextureBlendMode(texture, ToSdl(call.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_.get(), ToSdl(call.blend));
        }
        const SDL_Rect clip{call.clip.x, call.clip.y, call.clip.width, call.clip.height};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture, reinterpret_cast<const SDL_Vertex*>(call.vertices.data()),
                           static_cast<int>(call.vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
    }

private:
    // Null stands for the window. The clear ignores the clip rectangle left by the last Draw, so
    // the whole target turns opaque black.
    void ClearTarget(SDL_Texture* target) {
        SDL_SetRenderTarget(renderer_.get(), target);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
    }

    // The order matters: members are destroyed from the last to the first, so the capture texture
    // goes while the renderer lives, and the renderer before its window.
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<SdlTexture> capture_;
    PixelRect captureArea_;
};

}  // namespace

std::shared_ptr<SDL_Window> AdoptSdlWindow(SDL_Window* window) {
    if (!window) {
        // Copied before the subsystem is shut down, which may change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("Cannot open a window: " + reason);
    }
    return {window, [](SDL_Window* owned) {
                SDL_DestroyWindow(owned);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

std::unique_ptr<RenderDevice> CreateSdlRenderDevice(std::shared_ptr<SDL_Window> window) {
    return std::make_unique<SdlRenderDevice>(std::move(window));
}

std::unique_ptr<RenderDevice> RenderDevice::OpenOffscreen() {
    constexpr int kSide = 16;  // Captures go to a texture; the window only carries the OpenGL context.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats a driver named in the environment. The hint is reset right after the
    // start, whether or not it worked, so that a later start of video picks its driver as usual.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) {
        throw Error(Format("Cannot draw off screen: {0}", SDL_GetError()));
    }
    // AdoptSdlWindow also takes a null window, and then ends the start made above before it
    // throws.
    return CreateSdlRenderDevice(
        AdoptSdlWindow(SDL_CreateWindow("", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)));
}

}  // namespace platform

#ifdef TARVOK_SANITIZE
// What a graphics driver keeps in its globals would count as leaked once it was unloaded, so it stays.
extern "C" int dlclose(void*) noexcept { return 0; }
// SDL leaves the desktop bus open.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus"; }
#endif
