// The little that drawing needs from a graphics library. All colours here are premultiplied by alpha.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/paint.h"

namespace platform {

class RenderDevice;

struct DeviceVertex {
    float x = 0, y = 0;
    Pixel color;
    float u = 0, v = 0;
};

// A texture in the device's memory. It may outlive the device.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    virtual bool BelongsTo(const RenderDevice& device) const = 0;
    virtual void WriteRows(const Bitmap& source, int top, int bottom) = 0;
    // Reads one part back as it was written; none when the device has gone.
    virtual std::optional<Bitmap> Read(PixelRect area) = 0;
};

struct DrawCall {
    DeviceTexture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    PixelRect clip;
    std::span<const DeviceVertex> vertices;
    std::span<const int> indices;
};

struct GraphicsFacts {
    std::string name;
    std::string type;
    std::string vendor;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // A device with no window and no need of a display, good for captures only.
    static std::unique_ptr<RenderDevice> OpenOffscreen();

    virtual GraphicsFacts Facts() const = 0;
    virtual std::unique_ptr<DeviceTexture> CreateTexture(int width, int height) = 0;

    // Clears the window to black and gives its size in real pixels.
    virtual PixelRect BeginFrame() = 0;
    virtual void Present() = 0;

    // Between these two, drawing goes to a black picture of that size.
    virtual void BeginCapture(int width, int height) = 0;
    virtual Bitmap EndCapture() = 0;

    virtual void Draw(const DrawCall& call) = 0;
};

}  // namespace platform
