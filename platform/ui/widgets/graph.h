// A plain shape, an empty place, or the host of a scene object such as a particle effect.
#pragma once

#include "platform/ui/widget.h"

namespace platform {
class SceneObject;
}

namespace platform::ui {

class Graph final : public Widget {
public:
    enum class Shape { None, Rectangle, Ellipse };

    ~Graph() override;

    void DrawRect(Vec2 size, Color fill);

    // Draws the object at the graph's centre, y up, and destroys it with the graph or when another takes its place.
    // The object keeps its scale and loses its position.
    void SetNativeObject(SceneObject* object);
    SceneObject* NativeObject() const;

    Shape shape = Shape::None;
    Color color = Color::White();
    std::optional<Color> bottomColor;
    Color lineColor = Color::Black();
    float lineWidth = 0;
    float cornerRadius = 0;
    float pixelsPerUnit = 1;  // Of the hosted object.

protected:
    bool IsOpaqueByKind() const override { return shape != Shape::None; }
    void OnDispose() override;
    void DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) override;

private:
    Handle<SceneObject> hosted_;
};

}  // namespace platform::ui
