// A picture to draw with. It is decoded and uploaded when first drawn, so a run without drawing pays for neither.
#pragma once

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
    // From PNG or JPEG bytes that are trusted to decode; only the header is checked now.
    explicit Texture(std::string encoded);
    ~Texture() override;

    // From PNG or JPEG bytes of unknown origin, decoded now. Throws when they are damaged or oversized.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Starts decoding on another thread, so that the first draw does not stall.
    void Prefetch();
    bool IsPrefetching() const;

    // The rest serves the canvas.

    // Colours here are premultiplied by alpha.
    const Bitmap& Pixels();
    // Replaces a part with premultiplied pixels.
    void Write(int x, int y, const Bitmap& patch);
    // A recoloured copy of one part; made once and kept.
    Texture& Recolored(PixelRect area, Recolor recolor);
    DeviceTexture& Upload(RenderDevice& device);

private:
    struct Copy {
        PixelRect area;
        Recolor recolor;
        std::unique_ptr<Texture> texture;
    };

    void StartDecoding(std::launch policy);

    int width_ = 0;
    int height_ = 0;
    std::string encoded_;
    std::future<Bitmap> decoding_;
    Bitmap pixels_;
    int staleTop_ = 0;  // The rows written since the last upload.
    int staleBottom_ = 0;
    std::unique_ptr<DeviceTexture> uploaded_;
    std::vector<Copy> copies_;
};

}  // namespace platform
