// The events that the EventSystem sends to scene objects, and how a component receives them.
#pragma once

#include <initializer_list>

#include "platform/base/math.h"
#include "platform/scene/scene_object.h"

namespace platform {

enum class PointerEvent {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    Click,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel
};

struct RaycastHit {
    Handle<SceneObject> object;
    Vec3 worldPosition{};
    // Hits are ranked by these in turn: the greater camera depth, sorting layer and order, the lesser distance.
    float cameraDepth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float distance = 0;
};

// All that selection, move, submit and cancel events carry.
struct BaseEventData {
    Handle<SceneObject> selectedObject;
    Vec2 moveDirection{};
};

struct PointerEventData : BaseEventData {
    int finger = 0;
    Vec2 position{};  // Screen pixels, y up.
    Vec2 delta{};
    Vec2 pressPosition{};
    Vec2 scrollDelta{};
    int clickCount = 0;
    bool dragging = false;
    RaycastHit currentHit;
    Handle<SceneObject> rawPressedObject;  // What the finger came down on,
    Handle<SceneObject> pressedObject;     // and that object or its ancestor which handles the press.
    Handle<SceneObject> draggedObject;
};

// A component that handles pointer events. It names the kinds it handles, because an event goes to the
// nearest object, from the one that was hit upwards, that has a handler for it.
class PointerHandler : public Component {
public:
    bool Handles(PointerEvent kind) const { return (kinds_ >> static_cast<unsigned>(kind) & 1U) != 0; }

    // Calls the hook of that kind. Override it to treat several kinds alike.
    virtual void OnEvent(PointerEvent kind, PointerEventData& data);

    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnDrop(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
    virtual void OnUpdateSelected(BaseEventData&) {}
    virtual void OnSelect(BaseEventData&) {}
    virtual void OnDeselect(BaseEventData&) {}
    virtual void OnMove(BaseEventData&) {}
    virtual void OnSubmit(BaseEventData&) {}
    virtual void OnCancel(BaseEventData&) {}

protected:
    explicit PointerHandler(std::initializer_list<PointerEvent> kinds);
    // Handles every kind.
    PointerHandler() = default;

private:
    unsigned kinds_ = ~0U;
};

// Handles every kind of event, so that none passes on to its object's ancestors. Subclasses override hooks.
class EventTrigger : public PointerHandler {};

// Sends an event to the enabled handlers of that kind on the object itself. True when there was one.
bool SendPointerEvent(SceneObject& object, PointerEvent kind, PointerEventData& data);

// The object or its nearest ancestor that has an enabled handler of that kind; null when none has.
SceneObject* FindPointerHandler(SceneObject* object, PointerEvent kind);

}  // namespace platform
