/*
 * Draws frames and captures through one shared FrameDrawer that holds the devices, the overlays
 * and the canvas. DrawFrame and Capture choose a device and a viewport, then both go through
 * FrameDrawer::Draw. It gathers and sorts the renderers once, lets each camera draw those it sees,
 * and ends with the overlays. Each camera and each overlay is a guarded part of its own.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

struct Overlay {
    Callback<Canvas&> draw;
    int order;
};

class FrameDrawer final : public Object {
public:
    FrameDrawer() { Engine::Join(FramePhase::Draw, Bind(&Graphics::DrawFrame)); }

    void Draw(RenderDevice& target, PixelRect viewport) {
        canvas_.Begin(target, Screen::Size(), viewport);
        GatherRenderers();
        Camera::CollectAll(cameras_);
        for (const Handle<Camera>& camera : cameras_) {
            DrawPart("Camera", [&] { DrawCamera(*camera); });
        }
        std::erase_if(overlays, [](const Overlay& overlay) { return !overlay.draw.IsAlive(); });
        for (size_t i = 0; i < overlays.size(); ++i) {
            // The callback is copied and the loop goes by index because drawing an overlay may add
            // another, which can move the vector's storage.
            DrawPart("Overlay", [draw = overlays[i].draw, this] { draw(canvas_); });
        }
        drawCalls = canvas_.End();
    }

    std::unique_ptr<RenderDevice> attached;
    std::unique_ptr<RenderDevice> offscreen;
    std::vector<Overlay> overlays;
    int drawCalls = 0;

private:
    // A part that fails leaves neither the frame unfinished nor its clips in force.
    template <class Work>
    void DrawPart(std::string_view name, Work&& work) {
        Guarded(name, work);
        canvas_.ResetClip();
    }

    void GatherRenderers() {
        renderers_.Clear();
        for (const Owned<SceneObject>& root : Scene::Current().Roots()) renderers_.AddTree(*root, false);
        renderers_.Sort();
    }

    void DrawCamera(Camera& camera) {
        const Rect area = camera.CanvasArea();
        // Nothing in this method pops the clip; DrawPart resets it when the camera is done or has
        // failed.
        canvas_.PushClip(area, {});
        // The frame starts black, and filling the screen is dear without a graphics card.
        const bool isClearAlready = camera.background == Color::Black() && canvas_.IsBlank();
        if (camera.clear == CameraClear::Background && !isClearAlready) {
            canvas_.FillRect(area, {}, {camera.background.WithAlpha(1)});
        }
        camera.drawBehind(canvas_);
        const Affine flatView = camera.WorldToCanvas();
        renderers_.ForEach([&](Renderer& renderer) {
            const SceneObject& object = renderer.Owner();
            if (!camera.Sees(object)) return;
            // One view serves all objects of an orthographic camera, while a perspective one needs
            // a view for each object's distance. The empty paint stands for having no host.
            renderer.Draw(canvas_,
                          camera.orthographic ? flatView : camera.WorldToCanvas(camera.DistanceTo(object.Position())),
                          {});
        });
        camera.drawAbove(canvas_);
    }

    Canvas canvas_;
    DrawList renderers_;
    std::vector<Handle<Camera>> cameras_;
};

FrameDrawer& Drawer() { return Service<FrameDrawer>(); }

}  // namespace

void Graphics::Attach(std::unique_ptr<RenderDevice> device) { Drawer().attached = std::move(device); }

bool Graphics::IsDrawing() { return Drawer().attached != nullptr; }

void Graphics::DrawFrame() {
    RenderDevice* device = Drawer().attached.get();
    if (!device) return;
    const PixelRect output = device->BeginFrame();
    Drawer().Draw(*device, FitScreen(output.width, output.height));
    device->Present();
    Texture::EndFrame(*device);
}

Bitmap Graphics::Capture() {
    FrameDrawer& drawer = Drawer();
    if (!drawer.attached && !drawer.offscreen) drawer.offscreen = RenderDevice::OpenOffscreen();
    RenderDevice& device = drawer.attached ? *drawer.attached : *drawer.offscreen;
    device.BeginCapture(Screen::Width(), Screen::Height());
    drawer.Draw(device, {0, 0, Screen::Width(), Screen::Height()});
    return device.EndCapture();
}

void Graphics::AddOverlay(Callback<Canvas&> draw, int order) {
    // Emptying the old entry first means that adding a callback again changes its order instead of
    // drawing it twice.
    RemoveOverlay(draw);
    std::vector<Overlay>& overlays = Drawer().overlays;
    // Ties are drawn in the order they were added: with orders 0, 5, 5 in the list, another 5 goes
    // to index 3 and another 0 to index 1.
    overlays.insert(std::ranges::upper_bound(overlays, order, {}, &Overlay::order), {std::move(draw), order});
}

void Graphics::RemoveOverlay(const Callback<Canvas&>& draw) {
    for (Overlay& overlay : Drawer().overlays) {
        // The entry is emptied rather than erased, so that a draw in progress keeps its indices.
        // Draw sweeps the list next time.
        if (overlay.draw == draw) overlay.draw = nullptr;
    }
}

int Graphics::DrawCalls() { return Drawer().drawCalls; }

GraphicsFacts Graphics::Facts() {
    return IsDrawing() ? Drawer().attached->Facts() : GraphicsFacts{"none", "none", "none"};
}

PixelRect Graphics::FitScreen(int outputWidth, int outputHeight) {
    const Vec2 scales = Vec2(outputWidth, outputHeight) / Screen::Size();
    // The smaller scale makes both sides fit: a 1280 by 720 screen in a 1920 by 1200 output has
    // scales 1.5 and about 1.67, which gives 1920 by 1080 at (0, 60). The lower bound of 1 keeps
    // the size positive when an output side is 0.
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(scales.x, scales.y)), Vec2(1));
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace platform
