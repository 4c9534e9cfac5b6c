#include "platform/ui/widget.h"

#include "platform/device/screen.h"
#include "platform/ui/stage.h"

namespace platform::ui {

Widget::Widget() = default;
Widget::~Widget() = default;

bool Widget::IsWithin(const Widget& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

bool Widget::IsOnStage() const { return parent_ ? parent_->IsOnStage() : isRoot_; }

bool Widget::IsShownOnStage() const { return IsShown() && (parent_ ? parent_->IsShownOnStage() : isRoot_); }

Owned<Widget> Widget::RemoveFromParent() { return parent_ ? parent_->Detach(*this) : nullptr; }

void Widget::Dispose() {
    if (isDisposed_) return;
    OnDispose();
    RemoveFromParent();
}

void Widget::OnDispose() {
    isDisposed_ = true;
    Tweens::KillAll(*this);
    for (const Owned<Transition>& animation : animations_) animation->Abandon();
}

// Until it has a parent, a widget is laid out as if on a screen of the design size.
Vec2 Widget::ParentSize() const { return parent_ ? parent_->size_ : Vec2(Screen::kDesignWidth, Screen::kDesignHeight); }

Vec2 Widget::TopLeft() const { return parentAnchor_ * ParentSize() - ownAnchor_ * size_ + slot_ + offset_ + shift_; }

Vec2 Widget::Position() const { return TopLeft() + Origin(); }

void Widget::SetPivot(Vec2 pivot, bool isOrigin) {
    const Vec2 position = Position();
    pivot_ = pivot;
    isPivotOrigin_ = isOrigin;
    if (isOrigin) ownAnchor_ = pivot;
    SetPosition(position);
}

void Widget::SetLengths(Length width, Length height) {
    lengths_ = {width, height};
    Refit();
}

void Widget::Refit() {
    const auto [width, height] = lengths_;
    Vec2 size = glm::max(Vec2(width.share, height.share) * ParentSize() + Vec2(width.pixels, height.pixels), 0.f);
    if (width.isAuto || height.isAuto) {
        const Vec2 needed = Measure(size);
        size = {width.isAuto ? needed.x : size.x, height.isAuto ? needed.y : size.y};
    }
    if (size == size_) return;
    size_ = size;
    OnResized();
    NotifyParent();
}

void Widget::NotifyParent() {
    if (parent_) parent_->OnChildChanged();
}

void Widget::SetShowSwitch(bool& flag, bool isOn) {
    if (flag == isOn) return;
    flag = isOn;
    NotifyParent();
    if (IsShownOnStage()) OnAppear();
}

void Widget::AddAnimation(Owned<Transition> animation) { animations_.push_back(std::move(animation)); }

void Widget::OnAppear() {
    for (const Owned<Transition>& animation : animations_) {
        if (!animation->IsPlaying()) animation->Play();
    }
}

bool Widget::IsOpaque() const {
    if (isOpaque_) return *isOpaque_;
    return IsOpaqueByKind() || isDraggable || !onClick.IsEmpty() || !onTouchBegin.IsEmpty() || !onTouchEnd.IsEmpty() ||
           !onDrop.IsEmpty();
}

const std::string& Widget::Text() const {
    static const std::string kNone;
    return kNone;
}

Affine Widget::BoxToParent() const {
    if (rotation_ == 0 && scale_ == Vec2(1)) return Affine::Translation(TopLeft());
    const Vec2 pivot = pivot_ * size_;
    return Affine::Translation(TopLeft() + pivot) * Affine::Rotation(rotation_) * Affine::Scale(scale_) *
           Affine::Translation(-pivot);
}

Affine Widget::BoxToGlobal() const { return parent_ ? parent_->BoxToGlobal() * BoxToParent() : BoxToParent(); }

Vec2 Widget::LocalToGlobal(Vec2 local) const { return BoxToGlobal().Apply(local + Origin()); }

Vec2 Widget::GlobalToLocal(Vec2 global) const { return BoxToGlobal().Inverse().Apply(global) - Origin(); }

Vec2 Widget::LocalToRoot(Vec2 local) const { return Stage::Instance().Root().GlobalToLocal(LocalToGlobal(local)); }

Vec2 Widget::RootToLocal(Vec2 inRoot) const { return GlobalToLocal(Stage::Instance().Root().LocalToGlobal(inRoot)); }

Tween Widget::TweenMove(Vec2 position, float seconds) {
    return Tweens::Property<&Widget::Position, &Widget::SetPosition>(*this, position, seconds).SetUnscaled();
}

Tween Widget::TweenScale(Vec2 scale, float seconds) {
    constexpr void (Widget::*kSetScale)(Vec2) = &Widget::SetScale;
    return Tweens::Property<&Widget::Scale, kSetScale>(*this, scale, seconds).SetUnscaled();
}

Tween Widget::TweenFade(float alpha, float seconds) {
    return Tweens::Property<&Widget::Alpha, &Widget::SetAlpha>(*this, alpha, seconds).SetUnscaled();
}

Tween Widget::TweenRotate(float degrees, float seconds) {
    return Tweens::Property<&Widget::Rotation, &Widget::SetRotation>(*this, degrees, seconds).SetUnscaled();
}

void Widget::Draw(Canvas& canvas, const Affine& parentTransform, Paint paint) {
    if (!IsShown() || alpha_ <= 0 || scale_.x == 0 || scale_.y == 0) return;
    paint.tint.a *= std::min(alpha_, 1.f);
    paint.greyed = paint.greyed || isGrayed_ || !isEnabled_;
    DrawContent(canvas, parentTransform * BoxToParent(), paint);
}

Widget* Widget::Hit(Vec2 inParent) {
    if (!IsShown() || !isTouchable_ || scale_.x == 0 || scale_.y == 0) return nullptr;
    return HitContent(BoxToParent().Inverse().Apply(inParent));
}

Widget* Widget::HitContent(Vec2 inBox) { return Box().Contains(inBox) && IsOpaque() ? this : nullptr; }

bool Widget::BeginDrag(Vec2) {
    if (!isDraggable) return false;
    WidgetEvent event{.target = this, .sender = this, .position = GlobalCenter()};
    onDragStart(event);
    return true;
}

void Widget::Drag(Vec2 from, Vec2 to) {
    if (parent_) offset_ += parent_->GlobalToLocal(to) - parent_->GlobalToLocal(from);
}

void Widget::EndDrag() {
    WidgetEvent event{.target = this, .sender = this, .position = GlobalCenter()};
    onDragEnd(event);
}

}  // namespace platform::ui
