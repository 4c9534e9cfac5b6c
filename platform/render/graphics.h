// Draws the frame: every camera in order of depth, then the overlays. Until a device is attached nothing is
// drawn and no graphics library is touched, which is how tests and the driver run.
#pragma once

#include <memory>

#include "platform/base/callback.h"
#include "platform/base/math.h"
#include "platform/render/bitmap.h"
#include "platform/render/render_device.h"

namespace platform {

class Canvas;

class Graphics {
public:
    // Null switches drawing off.
    static void Attach(std::unique_ptr<RenderDevice> device);
    static bool IsDrawing();

    // Draws to the attached device and shows the result; does nothing without one.
    static void DrawFrame();

    // Draws the scene as it stands into a picture of the screen's size. Works with drawing off and no display.
    static Bitmap Capture();

    // Overlays are drawn after all cameras, lowest `order` first. One goes when its owner does.
    static void AddOverlay(Callback<Canvas&> draw, int order = 0);
    static void RemoveOverlay(const Callback<Canvas&>& draw);

    // Of the last frame or capture.
    static int DrawCalls();
    static GraphicsFacts Facts();

    // The largest area of the screen's shape that fits the middle of an output.
    static PixelRect FitScreen(int outputWidth, int outputHeight);
};

}  // namespace platform
