#include "platform/ui/touch_router.h"

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/ui/panel.h"

namespace platform::ui {
namespace {

constexpr float kDragThreshold = 16;  // Design pixels.

bool IsEnabledThroughout(const Widget* widget) {
    return !widget || (widget->IsEnabled() && IsEnabledThroughout(widget->Parent()));
}

void Bubble(Widget* target, Event<WidgetEvent&> Widget::*listeners, Vec2 global, Payload data = {}) {
    WidgetEvent event{.target = target, .position = global, .data = std::move(data)};
    for (Widget* widget = target; widget && !widget->IsDisposed() && !event.stopsHere; widget = widget->Parent()) {
        event.sender = widget;
        (widget->*listeners)(event);
    }
}

}  // namespace

TouchRouter::TouchRouter(Widget& root) : root_(root) {
    Input::AddReceiver(Bind(this, &TouchRouter::OnInput), InputPriority::Ui);
}

TextInput* TouchRouter::Focus() const { return focus_ && focus_->IsShownOnStage() ? focus_.Get() : nullptr; }

void TouchRouter::OnInput(const InputEvent& event, bool& taken) {
    using enum InputEvent::Kind;
    const Vec2 global = Screen::FlipY(event.position);
    TextInput* focus = Focus();
    switch (event.kind) {
        case TouchDown:
            // Claimed first, so that a listener which throws does not leave the touch to the world.
            taken = HitTest(global) != nullptr;
            return Press(event.finger, global);
        case TouchMove: return Move(event.finger, global);
        case TouchUp:
        case TouchCancel: return Release(event.finger, global, event.kind == TouchCancel);
        case Wheel: taken = TurnWheel(global, event.wheel.y); return;
        case KeyDown: taken = focus && focus->PressKey(event.key); return;
        case Text:
            taken = focus != nullptr;
            if (focus) focus->Type(event.text);
            return;
        default: return;
    }
}

void TouchRouter::Press(int finger, Vec2 global) {
    Release(finger, global, true);
    Widget* target = HitEnabled(global);
    focus_ = dynamic_cast<TextInput*>(target);
    if (focus_) focus_->PlaceCaret(global);
    if (!target) return;

    bool stoppedMotion = false;
    for (Widget* widget = target; widget; widget = widget->Parent()) stoppedMotion |= widget->CatchMotion();
    contacts_.push_back(
        {.finger = finger, .start = global, .last = global, .target = target, .mayClick = !stoppedMotion});
    if (!stoppedMotion) ShowPressed(target, true);
    Bubble(target, &Widget::onTouchBegin, global);
}

void TouchRouter::Move(int finger, Vec2 global) {
    Contact* contact = FindContact(finger);
    if (!contact) return;
    if (!contact->dragged && !contact->carried) {
        const Vec2 travel = root_->GlobalToLocal(global) - root_->GlobalToLocal(contact->start);
        if (glm::length(travel) < kDragThreshold) return;
        Widget* taker = contact->target.Get();
        while (taker && !taker->BeginDrag(travel)) taker = taker->Parent();
        if (!taker) return;
        contact->dragged = taker;
        contact->mayClick = false;
        ShowPressed(contact->target.Get(), false);
    }
    if (contact->carried) {
        contact->carried->SetPosition(root_->GlobalToLocal(global));
    } else {
        contact->dragged->Drag(contact->last, global);
    }
    contact->last = global;
}

void TouchRouter::Release(int finger, Vec2 global, bool isCancelled) {
    if (!FindContact(finger)) return;
    const Contact contact = *FindContact(finger);
    std::erase_if(contacts_, [&](const Contact& each) { return each.finger == finger; });

    ShowPressed(contact.target.Get(), false);
    if (contact.dragged) contact.dragged->EndDrag();
    if (contact.carried) {
        contact.carried->Dispose();
        if (!isCancelled) Bubble(HitEnabled(global), &Widget::onDrop, global, contact.carriedData);
    }
    Bubble(contact.target.Get(), &Widget::onTouchEnd, global);
    if (contact.mayClick && !isCancelled && contact.target) Click(*contact.target, global);
}

// A click goes to the innermost widget that the finger both came down on and left.
void TouchRouter::Click(Widget& pressed, Vec2 global) const {
    const Widget* released = HitEnabled(global);
    if (!released) return;
    Widget* target = &pressed;
    while (target && !released->IsWithin(*target)) target = target->Parent();
    for (Widget* widget = target; widget; widget = widget->Parent()) {
        if (widget->OnClicked()) break;
    }
    Bubble(target, &Widget::onClick, global);
}

bool TouchRouter::TurnWheel(Vec2 global, float notches) const {
    Widget* hit = HitTest(global);
    Widget* taker = notches != 0 ? hit : nullptr;
    while (taker && !taker->TurnWheel(notches)) taker = taker->Parent();
    return hit != nullptr;
}

void TouchRouter::Carry(Widget& icon, Payload data) {
    if (contacts_.empty()) return icon.Dispose();
    Contact& contact = contacts_.back();
    if (contact.carried) contact.carried->Dispose();
    contact.carried = icon;
    contact.carriedData = std::move(data);
    contact.mayClick = false;
    icon.SetPosition(root_->GlobalToLocal(contact.last));
}

Widget* TouchRouter::HitEnabled(Vec2 global) const {
    Widget* hit = HitTest(global);
    return IsEnabledThroughout(hit) ? hit : nullptr;
}

TouchRouter::Contact* TouchRouter::FindContact(int finger) {
    const auto found = std::ranges::find(contacts_, finger, &Contact::finger);
    return found == contacts_.end() ? nullptr : &*found;
}

void TouchRouter::ShowPressed(Widget* target, bool isPressed) {
    while (target && !target->OnPressed(isPressed)) target = target->Parent();
}

}  // namespace platform::ui
