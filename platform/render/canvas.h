// Everything on screen is drawn through the canvas, which gathers it into as few draw calls as it can.
//
// Canvas space is screen pixels from the top left, y down. Each call takes a shape in the caller's own
// space and the transform from there to canvas space. Later calls cover earlier ones. The canvas maps
// screen pixels to the window's real ones by itself, and sets text at the real size.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/base/math.h"
#include "platform/render/affine.h"
#include "platform/render/bitmap.h"
#include "platform/render/paint.h"

namespace platform {

class RenderDevice;
class SceneObject;
class Sprite;
class TextLayout;
class Texture;
struct TextStyle;

struct ShapeStyle {
    Color fill{1, 1, 1, 1};
    std::optional<Color> bottomFill;  // Makes the fill a vertical gradient.
    Color lineColor{0, 0, 0, 1};
    float lineWidth = 0;  // The line lies inside the shape.
};

struct MeshVertex {
    Vec2 position{};
    Vec2 uv{};  // 0 to 1 from the texture's top left.
    Color color{1, 1, 1, 1};
};

class Canvas {
public:
    Canvas();
    ~Canvas();

    Vec2 Size() const;

    // Stretches the sprite over `area`, nine-sliced when it has borders. Mirror it with the transform.
    void DrawSprite(const Sprite& sprite, const Rect& area, const Affine& transform, const Paint& paint = {});
    // Only `part` of what DrawSprite would draw; `part` runs from 0 to 1 across `area`. For bars that fill.
    void DrawSpritePart(const Sprite& sprite, const Rect& area, const Rect& part, const Affine& transform,
                        const Paint& paint = {});
    // Only a sector about the centre, in degrees clockwise from the top; a negative sweep runs the other way.
    void DrawSpriteSector(const Sprite& sprite, const Rect& area, float start, float sweep, const Affine& transform,
                          const Paint& paint = {});

    void FillRect(const Rect& area, const Affine& transform, const Paint& paint);
    // These two have smooth edges.
    void DrawRoundedRect(const Rect& area, float radius, const ShapeStyle& style, const Affine& transform,
                         const Paint& paint = {});
    void DrawEllipse(const Rect& area, const ShapeStyle& style, const Affine& transform, const Paint& paint = {});

    // `topLeft` is the corner of the block that layout.Size() measures.
    void DrawText(const TextLayout& layout, const TextStyle& style, Vec2 topLeft, const Affine& transform,
                  const Paint& paint = {});

    // Three indices a triangle; `texture` may be null. Reads only the paint's tint and blend mode.
    void DrawMesh(Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  const Affine& transform, const Paint& paint = {});

    // Draws the renderers of an object and its descendants, in their sorting order, as part of the UI.
    // `transform` leads from the space that the object's own local position is given in (world units, y up)
    // to canvas space: typically widget * Affine::Scale({kPixelsPerUnit, -kPixelsPerUnit}).
    // Give the object a CanvasGuest component, so that cameras leave it out.
    void DrawSceneObject(SceneObject& root, const Affine& transform, const Paint& paint = {});

    // Confines drawing to the upright box around `area`, within any clip already in force.
    void PushClip(const Rect& area, const Affine& transform);
    void PopClip();

    // Graphics brackets each frame with these. `viewport` is where the screen lies in the device's output.
    // What is drawn must stay alive until End, which returns the number of draw calls.
    void Begin(RenderDevice& device, Vec2 size, PixelRect viewport);
    int End();
    void ResetClip();
    // Whether nothing has been drawn in this frame yet.
    bool IsBlank() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
