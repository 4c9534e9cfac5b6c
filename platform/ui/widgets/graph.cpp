/*
 * Draws a rectangle, an ellipse or no shape, and over it the scene object held in `hosted_`.
 * Taking, replacing and releasing that object go through `SetNativeObject`, which disposal and
 * destruction call with null.
 */
#include "platform/ui/widgets/graph.h"

#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace platform::ui {

Graph::~Graph() { SetNativeObject(nullptr); }

void Graph::DrawRect(Vec2 size, Color fill) {
    shape = Shape::Rectangle;
    color = fill;
    bottomColor.reset();
    lineWidth = cornerRadius = 0;
    SetSize(size);
}

void Graph::SetNativeObject(SceneObject* object) {
    if (hosted_ && hosted_ != object) hosted_->Destroy();
    hosted_ = object;
    if (!object) return;
    // Detached before it is moved, so that the zero position does not count from a former parent.
    object->SetParent(nullptr, false);
    object->SetLocalPosition(Vec3(0));
    object->KeepAlive();
    object->GetOrAddComponent<CanvasGuest>();
}

SceneObject* Graph::NativeObject() const { return hosted_.Get(); }

void Graph::OnDispose() {
    Widget::OnDispose();
    SetNativeObject(nullptr);
}

void Graph::DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) {
    const ShapeStyle style{color, bottomColor, lineColor, lineWidth};
    if (shape == Shape::Ellipse) {
        canvas.DrawEllipse(Box(), style, transform, paint);
    } else if (shape == Shape::Rectangle && (cornerRadius > 0 || lineWidth > 0 || bottomColor)) {
        canvas.DrawRoundedRect(Box(), cornerRadius, style, transform, paint);
    } else if (shape == Shape::Rectangle && color.a > 0) {
        // A clear fill is skipped here, while a clear rectangle with a line takes the branch
        // above.
        canvas.FillRect(Box(), transform, {.tint = paint.tint * color, .greyed = paint.greyed});
    }
    if (!hosted_) return;
    // In a 100 by 60 graph at 2 pixels per unit, the object's point (10, 5) lands at (70, 20).
    const Affine centered = Affine::Translation(Size() / 2.f) * Affine::Scale({pixelsPerUnit, -pixelsPerUnit});
    canvas.DrawSceneObject(*hosted_, transform * centered, paint);
}

}  // namespace platform::ui
