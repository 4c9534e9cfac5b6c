// The base of everything the UI shows. Lengths are design pixels, y down. A parent owns its children; everyone else
// holds a handle.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/payload.h"
#include "platform/render/affine.h"
#include "platform/render/paint.h"
#include "platform/tween/tween.h"

namespace platform {
class Canvas;
}  // namespace platform

namespace platform::ui {

class Panel;
class Transition;
class Widget;

// Touch and drop events rise from the widget that was hit through its ancestors.
struct WidgetEvent {
    Handle<Widget> target;  // What was hit.
    Handle<Widget> sender;  // Whose listener is running.
    Vec2 position{0};       // Global.
    Payload data;           // What a drop carries.
    bool stopsHere = false;
};

// One side of a widget: a share of the parent's side plus pixels, or whatever its content needs.
struct Length {
    float pixels = 0;
    float share = 0;
    bool isAuto = false;

    static constexpr Length Auto() { return {0, 0, true}; }
    static constexpr Length Fill() { return {0, 1, false}; }
};

class Widget : public Object {
public:
    Widget();
    ~Widget() override;

    Panel* Parent() const { return parent_; }
    bool IsWithin(const Widget& ancestor) const;
    bool IsOnStage() const;
    // Hands the widget back to the caller; dropping the result frees it. Null when it has no parent.
    Owned<Widget> RemoveFromParent();
    // Removes it for good and stops everything in it. Its memory, and its handles, last until the frame ends.
    void Dispose();
    bool IsDisposed() const { return isDisposed_; }

    // In the parent's space: of the top-left corner, or of the pivot when that is the origin.
    Vec2 Position() const;
    void SetPosition(Vec2 position) { offset_ += position - Position(); }
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    void SetX(float x) { SetPosition({x, Y()}); }
    void SetY(float y) { SetPosition({X(), y}); }

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    void SetSize(Vec2 size) { SetLengths({size.x}, {size.y}); }
    void SetWidth(float width) { SetLengths({width}, lengths_[1]); }
    void SetHeight(float height) { SetLengths(lengths_[0], {height}); }
    void SetLengths(Length width, Length height);

    // The centre of scale and rotation, from (0, 0) at the top left to (1, 1).
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot, bool isOrigin = false);
    // Pins that point of the widget to the same point of its parent, `Offset` away.
    void SetAnchor(Vec2 anchor) { parentAnchor_ = ownAnchor_ = anchor; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    // How far a transition has moved it from its place.
    Vec2 Shift() const { return shift_; }
    void SetShift(Vec2 shift) { shift_ = shift; }

    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = Vec2(scale); }
    // Degrees clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool IsGrayed() const { return isGrayed_; }
    void SetGrayed(bool isGrayed) { isGrayed_ = isGrayed; }

    // Code and controllers each have a switch of their own; a widget is shown while both are on.
    bool IsVisible() const { return isVisible_; }
    void SetVisible(bool isVisible) { SetShowSwitch(isVisible_, isVisible); }
    void SetOnPage(bool isOnPage) { SetShowSwitch(isOnPage_, isOnPage); }
    bool IsShown() const { return isVisible_ && isOnPage_; }
    // On the stage, and shown along with all its ancestors.
    bool IsShownOnStage() const;

    // Touches pass through an untouchable widget and its children.
    bool IsTouchable() const { return isTouchable_; }
    void SetTouchable(bool isTouchable) { isTouchable_ = isTouchable; }
    // Whether its own rectangle takes touches. Until set, that depends on its kind and on its having listeners.
    bool IsOpaque() const;
    void SetOpaque(bool isOpaque) { isOpaque_ = isOpaque; }
    // A disabled widget is gray, and swallows touches without reacting.
    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

    // A text's text, or a panel's title. Other widgets have none.
    virtual const std::string& Text() const;
    virtual void SetText(std::string_view /*text*/) {}

    // Local space starts at the top-left corner, or at the pivot when that is the origin. Global space is screen
    // pixels from the top left; root space is the design pixels of `Stage::Root`.
    Vec2 LocalToGlobal(Vec2 local) const;
    Vec2 GlobalToLocal(Vec2 global) const;
    Vec2 LocalToRoot(Vec2 local) const;
    Vec2 RootToLocal(Vec2 inRoot) const;
    Vec2 GlobalCenter() const { return BoxToGlobal().Apply(size_ / 2.f); }

    // These run on unscaled time and end with the widget.
    Tween TweenMove(Vec2 position, float seconds);
    Tween TweenScale(Vec2 scale, float seconds);
    Tween TweenFade(float alpha, float seconds);
    Tween TweenRotate(float degrees, float seconds);

    // Played whenever the widget comes into view.
    void AddAnimation(Owned<Transition> animation);

    std::string name;
    bool isDraggable = false;

    Event<WidgetEvent&> onClick;
    Event<WidgetEvent&> onTouchBegin;
    Event<WidgetEvent&> onTouchEnd;
    Event<WidgetEvent&> onDragStart;
    Event<WidgetEvent&> onDragEnd;
    Event<WidgetEvent&> onDrop;

protected:
    Rect Box() const { return {0, 0, size_.x, size_.y}; }
    // From the box, whose top-left corner is (0, 0).
    Affine BoxToParent() const;
    Affine BoxToGlobal() const;
    const Length& LengthOn(int axis) const { return lengths_[axis]; }
    // Works the size out again, after a change to the content or to the parent's size.
    void Refit();
    void NotifyParent();

    // The size the content needs, given the sides that are not automatic.
    virtual Vec2 Measure(Vec2 size) { return size; }
    virtual void OnResized() {}
    virtual void OnAppear();
    virtual void OnDispose();
    virtual bool TakesRoomInLine() const { return size_.x > 0 && size_.y > 0; }

    virtual void DrawContent(Canvas& /*canvas*/, const Affine& /*transform*/, const Paint& /*paint*/) {}
    virtual Widget* HitContent(Vec2 inBox);
    virtual bool IsOpaqueByKind() const { return false; }

    // The stage offers these to the widget that was hit and to its ancestors, innermost first, until one says true.
    virtual bool OnPressed(bool /*isPressed*/) { return false; }
    virtual bool OnClicked() { return false; }
    // True when the touch only serves to stop a motion, and so is no click.
    virtual bool CatchMotion() { return false; }
    // True to take the rest of the touch. `travel` is in root space, `from` and `to` are global.
    virtual bool BeginDrag(Vec2 travel);
    virtual void Drag(Vec2 from, Vec2 to);
    virtual void EndDrag();
    virtual bool TurnWheel(float /*notches*/) { return false; }

private:
    friend class Group;
    friend class List;
    friend class Panel;
    friend class Stage;
    friend class TouchRouter;

    Vec2 ParentSize() const;
    Vec2 TopLeft() const;
    Vec2 Origin() const { return isPivotOrigin_ ? pivot_ * size_ : Vec2(0); }
    void SetShowSwitch(bool& flag, bool isOn);
    void Draw(Canvas& canvas, const Affine& parentTransform, Paint paint);
    Widget* Hit(Vec2 inParent);

    Panel* parent_ = nullptr;
    std::vector<Owned<Transition>> animations_;
    std::array<Length, 2> lengths_{};
    Vec2 size_{0};
    Vec2 parentAnchor_{0};
    Vec2 ownAnchor_{0};
    Vec2 offset_{0};
    Vec2 slot_{0};  // Given by the row, column or list it is in.
    Vec2 shift_{0};
    Vec2 pivot_{0.5f};
    Vec2 scale_{1};
    float rotation_ = 0;
    float alpha_ = 1;
    std::optional<bool> isOpaque_;
    bool isPivotOrigin_ = false;
    bool isVisible_ = true;
    bool isOnPage_ = true;
    bool isTouchable_ = true;
    bool isEnabled_ = true;
    bool isGrayed_ = false;
    bool isDisposed_ = false;
    bool isRoot_ = false;
};

}  // namespace platform::ui
