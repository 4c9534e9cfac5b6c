// A panel that is pressed and clicked. A toggle has flipped, and a tab has switched its page, before `onClick` runs.
#pragma once

#include <memory>

#include "platform/ui/panel.h"

namespace platform {
class AudioClip;
}

namespace platform::ui {

class Button : public Panel {
public:
    enum class Mode { Plain, Toggle, Tab };

    Button();

    bool IsSelected() const { return state_->SelectedIndex() == 1; }
    void SetSelected(bool isSelected) { state_->SetSelectedIndex(isSelected ? 1 : 0); }
    // The pages "off" and "on", which follow `IsSelected`.
    Controller& State() const { return *state_; }

    // A click selects that page, or the next one when none is given. Set the mode first.
    void LinkTo(Controller& controller, std::optional<int> page);

    Mode mode = Mode::Plain;
    float pressedScale = 0.95f;
    bool hasPressedEffect = true;
    std::shared_ptr<AudioClip> sound;  // Null: the stage's button sound.
    float soundVolumeScale = 1;

protected:
    bool IsOpaqueByKind() const override { return true; }
    bool OnPressed(bool isPressed) override;
    bool OnClicked() override;
    void DrawContent(Canvas& canvas, const Affine& transform, const Paint& paint) override;

private:
    void FollowLink();

    Owned<Controller> state_;
    Handle<Controller> link_;
    std::optional<int> linkedPage_;
    bool isPressed_ = false;
};

}  // namespace platform::ui
