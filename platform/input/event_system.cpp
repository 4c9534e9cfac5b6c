/*
 * Finds what lies under a point, keeps the selection, and turns input into pointer events. Each
 * touch goes through Locate, which refreshes the hit and position, then Hover, then one of Press,
 * Drag or Release; these share a Pointer kept per finger. Keys go to the selected object and the
 * wheel to whatever handles scrolling under the cursor. The module does nothing unless it and an
 * EventSystem on the same object are both enabled.
 */
#include "platform/input/event_system.h"

#include <algorithm>
#include <tuple>

#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/input/raycaster.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr double kDoubleClickSeconds = 0.3;

void Send(const Handle<SceneObject>& target, PointerEvent kind, PointerEventData& data) {
    if (target) SendPointerEvent(*target, kind, data);
}

void SendToSelected(const EventSystem& system, PointerEvent kind, Vec2 direction = {}) {
    PointerEventData data;
    data.selectedObject = system.Selected();
    data.moveDirection = direction;
    Send(system.Selected(), kind, data);
}

SceneObject* HandlerUnder(const PointerEventData& data, PointerEvent kind) {
    return FindPointerHandler(data.currentHit.object.Get(), kind);
}

}  // namespace

EventSystem* EventSystem::Current() {
    EventSystem* first = nullptr;
    Scene::Current().ForEachLive<EventSystem>([&](EventSystem& each) { first = first ? first : &each; });
    return first;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits) const {
    hits.clear();
    Scene::Current().ForEachLive<Raycaster>([&](Raycaster& raycaster) { raycaster.Raycast(screenPoint, hits); });
    // Among equals, what is drawn last is on top.
    std::ranges::reverse(hits);
    // Sorts downwards by camera depth, then layer, then order. Distance is negated so that the
    // nearer comes first: 2 and 5 become -2 and -5, and -2 is greater. The sort must be stable, or
    // the reversal above would be lost among equals.
    std::ranges::stable_sort(hits, std::greater(), [](const RaycastHit& hit) {
        return std::tuple(hit.cameraDepth, hit.sortingLayer, hit.sortingOrder, -hit.distance);
    });
}

// A finger that is not among the current touches leaves the list empty, so the answer is false.
bool EventSystem::IsPointerOverObject(int finger) const {
    std::vector<RaycastHit> hits;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (Input::GetTouch(i).finger == finger) RaycastAll(Input::GetTouch(i).position, hits);
    }
    return !hits.empty();
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected_ == object) return;
    // Sent before selected_ changes, because SendToSelected addresses whatever is selected at that
    // moment.
    SendToSelected(*this, PointerEvent::Deselect);
    selected_ = object;
    SendToSelected(*this, PointerEvent::Select);
}

void InputModule::OnEnable() { Input::AddReceiver(Bind(this, &InputModule::OnInput), InputPriority::World); }

void InputModule::OnDisable() { Input::RemoveReceiver(Bind(this, &InputModule::OnInput)); }

EventSystem* InputModule::LiveSystem() const {
    auto* system = Owner().FindComponent<EventSystem>();
    return system && system->IsActiveAndEnabled() && IsActiveAndEnabled() ? system : nullptr;
}

void InputModule::OnUpdate() {
    if (const EventSystem* system = LiveSystem()) SendToSelected(*system, PointerEvent::UpdateSelected);
}

void InputModule::OnInput(const InputEvent& event, bool& taken) {
    EventSystem* system = LiveSystem();
    if (!system) return;
    if (event.IsTouch()) {
        // Holding the touch brings its end here even when the finger lifts over the UI.
        taken = event.kind == Kind::TouchDown;
        OnTouch(*system, event);
    } else if (event.kind == Kind::Wheel) {
        OnWheel(*system, event);
    } else if (event.kind == Kind::KeyDown) {
        OnKey(*system, event.key);
    }
}

void InputModule::OnTouch(EventSystem& system, const InputEvent& event) {
    Pointer& pointer = PointerOf(event.finger);
    // Moves and ends count only for a finger whose press arrived here; those of a touch that began
    // elsewhere are ignored.
    if (event.kind != Kind::TouchDown && !pointer.isDown) return;
    Locate(system, pointer.data, event.position);
    // Comes before the press, so an object is entered before it gets PointerDown.
    Hover(pointer, pointer.data.currentHit.object.Get());
    if (event.kind == Kind::TouchDown) {
        Press(system, pointer);
    } else if (event.kind == Kind::TouchMove) {
        Drag(system, pointer);
    } else {
        Release(pointer, event.kind == Kind::TouchCancel);
    }
}

void InputModule::OnWheel(EventSystem& system, const InputEvent& event) {
    // Fresh data, so that scrolling does not disturb a press or drag in progress.
    PointerEventData data;
    Locate(system, data, event.position);
    data.scrollDelta = event.wheel;
    Send(HandlerUnder(data, PointerEvent::Scroll), PointerEvent::Scroll, data);
}

void InputModule::OnKey(EventSystem& system, Key key) {
    switch (key) {
        case Key::Enter: return SendToSelected(system, PointerEvent::Submit);
        case Key::Escape: return SendToSelected(system, PointerEvent::Cancel);
        case Key::Left: return SendToSelected(system, PointerEvent::Move, {-1, 0});
        case Key::Right: return SendToSelected(system, PointerEvent::Move, {1, 0});
        case Key::Up: return SendToSelected(system, PointerEvent::Move, {0, 1});
        case Key::Down: return SendToSelected(system, PointerEvent::Move, {0, -1});
        default: return;
    }
}

void InputModule::Locate(EventSystem& system, PointerEventData& data, Vec2 position) {
    system.RaycastAll(position, hits_);
    data.currentHit = hits_.empty() ? RaycastHit() : hits_.front();
    // The exchange stores the new position and gives back the old one: from (100, 200) to (103,
    // 198) the delta is (3, -2).
    data.delta = position - std::exchange(data.position, position);
    data.selectedObject = system.Selected();
}

// The pointer is inside the object it is over and all that object's ancestors.
void InputModule::Hover(Pointer& pointer, SceneObject* object) {
    std::vector<Handle<SceneObject>> now;
    for (; object; object = object->Parent()) now.emplace_back(object);
    // Only the difference between the two lists is told. Moving from a button to the panel around
    // it sends PointerExit to the button alone, as the panel and its ancestors are in both. A null
    // object gives an empty list, so everything entered is left.
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.entered, now);
    for (const Handle<SceneObject>& each : before) {
        if (std::count(now.begin(), now.end(), each) == 0) Send(each, PointerEvent::PointerExit, pointer.data);
    }
    for (const Handle<SceneObject>& each : now) {
        if (std::count(before.begin(), before.end(), each) == 0) Send(each, PointerEvent::PointerEnter, pointer.data);
    }
}

void InputModule::Press(EventSystem& system, Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Pressing anywhere but on the selected object clears the selection. Selecting the new one is
    // left to others.
    if (system.Selected() != HandlerUnder(data, PointerEvent::Select)) system.SetSelected(nullptr);

    SceneObject* downHandler = HandlerUnder(data, PointerEvent::PointerDown);
    data.rawPressedObject = data.currentHit.object;
    // An object that handles only Click still becomes the pressed one, or Release could not click
    // it.
    data.pressedObject = downHandler ? downHandler : HandlerUnder(data, PointerEvent::Click);
    data.draggedObject = HandlerUnder(data, PointerEvent::Drag);
    data.pressPosition = data.position;
    // The last position belongs to an earlier touch of this finger, so the jump from there is not
    // a movement.
    data.delta = {};
    data.dragging = false;

    // Counted from press to press on the same object. Presses at 1.0, 1.2 and 1.6 seconds give
    // counts of 1, 2 and 1, since the last gap is over 0.3.
    const bool isRepeat =
        data.pressedObject == pointer.lastPressed && Time::UnscaledNow() - pointer.lastPressTime < kDoubleClickSeconds;
    data.clickCount = isRepeat ? data.clickCount + 1 : 1;
    pointer.lastPressed = data.pressedObject;
    pointer.lastPressTime = Time::UnscaledNow();
    pointer.isDown = pointer.mayClick = true;

    Send(downHandler, PointerEvent::PointerDown, data);
    Send(data.draggedObject, PointerEvent::InitializePotentialDrag, data);
}

void InputModule::Drag(EventSystem& system, Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (!data.draggedObject) return;
    if (!data.dragging) {
        // Small tremors do not start a drag. Once started, it goes on even if the finger returns
        // to where it was pressed.
        if (glm::distance(data.position, data.pressPosition) < system.dragThreshold) return;
        data.dragging = true;
        Send(data.draggedObject, PointerEvent::BeginDrag, data);
    }
    // Dragging a list by one of its buttons lets go of the button.
    if (data.pressedObject != data.draggedObject) {
        // Clearing the pressed object as it is sent PointerUp keeps Release from sending a second
        // one.
        Send(std::exchange(data.pressedObject, nullptr), PointerEvent::PointerUp, data);
        pointer.mayClick = false;
    }
    Send(data.draggedObject, PointerEvent::Drag, data);
}

// Sends PointerUp, then Click or Drop, then EndDrag, so a drop target hears while the dragged
// object is still set. A cancelled touch gets no Click or Drop, but its PointerUp and EndDrag
// still arrive.
void InputModule::Release(Pointer& pointer, bool cancelled) {
    PointerEventData& data = pointer.data;
    pointer.isDown = false;
    Send(data.pressedObject, PointerEvent::PointerUp, data);

    // The finger must lift over the same object it pressed. A drag by that object itself does not
    // rule a click out.
    const bool isClick =
        pointer.mayClick && data.pressedObject && data.pressedObject == HandlerUnder(data, PointerEvent::Click);
    if (!cancelled && isClick) Send(data.pressedObject, PointerEvent::Click, data);
    if (!cancelled && !isClick && data.dragging) Send(HandlerUnder(data, PointerEvent::Drop), PointerEvent::Drop, data);
    if (data.dragging) Send(data.draggedObject, PointerEvent::EndDrag, data);

    data.dragging = false;
    data.rawPressedObject = data.pressedObject = data.draggedObject = nullptr;
    // A lifted finger is over nothing, so all it had entered gets PointerExit.
    Hover(pointer, nullptr);
}

// Pointers stay after release, as the next press needs lastPressed and the click count. Adding a
// finger may move them all, so do not keep the reference.
InputModule::Pointer& InputModule::PointerOf(int finger) {
    const auto found = std::ranges::find(pointers_, finger, [](const Pointer& pointer) { return pointer.data.finger; });
    if (found != pointers_.end()) return *found;
    pointers_.emplace_back().data.finger = finger;
    return pointers_.back();
}

}  // namespace platform
