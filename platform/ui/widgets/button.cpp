#include "platform/ui/widgets/button.h"

#include "platform/ui/stage.h"

namespace platform::ui {

Button::Button() : state_(Create<Controller>("state", std::vector<std::string>{"off", "on"})) {}

void Button::LinkTo(Controller& controller, std::optional<int> page) {
    link_ = controller;
    linkedPage_ = page;
    controller.AddEffect(Bind(this, &Button::FollowLink));
    FollowLink();
}

void Button::FollowLink() {
    if (mode == Mode::Plain) return;
    SetSelected(linkedPage_ ? link_->SelectedIndex() == *linkedPage_ : link_->SelectedIndex() != 0);
}

bool Button::OnPressed(bool isPressed) {
    isPressed_ = isPressed;
    return true;
}

bool Button::OnClicked() {
    Stage& stage = Stage::Instance();
    stage.PlaySound(sound ? sound : stage.buttonSound, soundVolumeScale);
    if (link_) {
        link_->SetSelectedIndex(linkedPage_.value_or((link_->SelectedIndex() + 1) % link_->PageCount()));
    } else if (mode != Mode::Plain) {
        SetSelected(mode == Mode::Tab || !IsSelected());
    }
    return true;
}

// Only the picture shrinks, so that a touch near the edge stays on the button.
void Button::DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) {
    if (!isPressed_ || !hasPressedEffect) return Panel::DrawContent(canvas, transform, paint);
    const Affine pressed = Affine::Translation(Size() * (1 - pressedScale) / 2.f) * Affine::Scale(Vec2(pressedScale));
    Panel::DrawContent(canvas, transform * pressed, paint);
}

}  // namespace platform::ui
