// A picture to draw with. It is decoded and uploaded when first drawn, so a run without drawing pays for neither.
// Once the device holds a picture that can be made again (decoded from its file, or recoloured from another), its
// pixels leave main memory; the few readers that need them later get them back from the device or the file.
//
// What loads when:
// - A picture no bigger than the screen starts decoding on another thread when a sprite cut from it is loaded while
//   drawing (see Prefetch); the first frame that draws it waits for the rest of the decoding and uploads it.
// - A larger one stays on the device once drawn. Those, and the pictures that many screens share, are readied as soon
//   as drawing starts (see Ready): decoded on another thread while the game starts, then uploaded at the end of a
//   frame that uploads no other large picture, one a frame, so that the first frame to draw them finds them on the
//   device, and kept there.
// - One that has left the device is decoded again on another thread by Prefetch, so that whoever knows that it will
//   be drawn again soon can have it ready.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/render/bitmap.h"

namespace platform {

class DeviceTexture;
class RenderDevice;

enum class Recolor { Silhouette, Grey };

class Texture : public Asset {
public:
    // Transparent.
    Texture(int width, int height);
    explicit Texture(Bitmap bitmap);
    // From PNG or JPEG bytes that are trusted to decode; only the header is checked now. The bytes are kept, unless
    // `readAgain` can give them again whenever the pixels must be made again; it may be called on another thread, and
    // may throw.
    explicit Texture(std::string encoded, std::function<std::string()> readAgain = {});
    ~Texture() override;

    // From PNG or JPEG bytes of unknown origin, decoded now. Throws when they are damaged or oversized.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Starts decoding on another thread, so that the first draw does not stall; also once the picture has left the
    // device, when its file is read again there. Where no decoding thread can start, it decodes here, before it
    // returns. Nothing when it is on the device or decoded. A picture that cannot be read or decoded is logged by the
    // frame that draws it, and drawn as nothing.
    void Prefetch();
    bool IsPrefetching() const;
    // Prefetches, and once decoded uploads the picture at the end of a frame that uploaded no other large picture.
    // From then on it stays on the device.
    void Ready();
    bool IsUploaded() const { return uploaded_ != nullptr; }
    // Whether a picture of this size stays on the device once drawn, however long it goes unseen.
    static bool StaysOnDevice(PixelRect size);
    // Whether the decoded pixels are in main memory.
    bool HasPixels() const { return !pixels_.Pixels().empty(); }

    // The rest serves the canvas.

    // Colours here are premultiplied by alpha.
    const Bitmap& Pixels();
    // Replaces a part with premultiplied pixels. From then on the pixels stay in main memory.
    void Write(int x, int y, const Bitmap& patch);
    // A recoloured copy of one part; made once and kept.
    Texture& Recolored(PixelRect area, Recolor recolor);
    DeviceTexture& Upload(RenderDevice& device);

    // Once a frame, after drawing. A picture no bigger than the screen that can be made again leaves the device after
    // going unseen for a while, and is made again on the frame that next draws it, which takes about a frame. The
    // large atlases are drawn nearly all the time, and would take several frames to make again.
    // Uploads one readied picture whose decoding has finished, unless this frame uploaded a large picture already.
    static void EndFrame(RenderDevice& device);

private:
    struct Copy {
        PixelRect area;
        Recolor recolor;
        std::unique_ptr<Texture> texture;
    };

    struct FileDecoding;

    // On this thread, once the pixels are needed.
    void StartDecoding();
    // Read from the device when the pixels have left main memory.
    Bitmap Part(PixelRect area);

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const std::string> encoded_;  // Shared with a decoding in progress, which reads them.
    std::function<std::string()> readAgain_;
    // Makes the pixels again; empty when nothing can.
    std::function<Bitmap()> remake_;
    std::future<Bitmap> decoding_;
    std::shared_ptr<FileDecoding> fileDecoding_;  // Handed to a decoding thread, and maybe not started yet.
    Bitmap pixels_;
    int staleTop_ = 0;  // The rows written since the last upload.
    int staleBottom_ = 0;
    std::unique_ptr<DeviceTexture> uploaded_;
    std::uint64_t lastDrawn_ = 0;  // In frames.
    bool isForgettable_ = false;
    bool isReadied_ = false;
    bool isKept_ = false;  // On the device once there, however long it goes unseen.
    std::vector<Copy> copies_;
};

}  // namespace platform
