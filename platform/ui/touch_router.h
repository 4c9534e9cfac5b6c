// Turns the player's input into presses, clicks, drags, drops and typing on the stage's widgets.
#pragma once

#include "platform/input/input_event.h"
#include "platform/ui/widgets/text_input.h"

namespace platform::ui {

class TouchRouter final : public Object {
public:
    explicit TouchRouter(Widget& root);

    Widget* HitTest(Vec2 global) const { return root_->Hit(global); }
    bool HasTouches() const { return !contacts_.empty(); }
    TextInput* Focus() const;
    void SetFocus(TextInput* input) { focus_ = input; }
    // Makes the newest touch drag `icon`, which is disposed when that ends.
    void Carry(Widget& icon, Payload data);

private:
    struct Contact {
        int finger = 0;
        Vec2 start{0};
        Vec2 last{0};
        Handle<Widget> target;
        Handle<Widget> dragged;
        Handle<Widget> carried;
        Payload carriedData;
        bool mayClick = true;
    };

    void OnInput(const InputEvent& event, bool& taken);
    void Press(int finger, Vec2 global);
    void Move(int finger, Vec2 global);
    void Release(int finger, Vec2 global, bool isCancelled);
    bool TurnWheel(Vec2 global, float notches) const;
    void Click(Widget& pressed, Vec2 global) const;
    Widget* HitEnabled(Vec2 global) const;
    Contact* FindContact(int finger);
    static void ShowPressed(Widget* target, bool isPressed);

    Handle<Widget> root_;
    Handle<TextInput> focus_;
    std::vector<Contact> contacts_;
};

}  // namespace platform::ui
