// Components that let code react to touches on a world object without a component class of its own:
//
//   ClickListener::GetForm2D(chest).onClick = Bind(this, &Foo::OnChestClick);
#pragma once

#include "framework/core/input/pointer_component.h"

namespace banyox {

struct DragCallbacks {
    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    VoidDataDelegate onClick;
    VoidDataDelegate onInitializePotentialDrag;
    VoidDataDelegate onBeginDrag;
    VoidDataDelegate onDrag;
    VoidDataDelegate onEndDrag;
    VoidDataDelegate onDrop;
    VoidBaseDataDelegate onUpdateSelect;

    // Calls the one for that kind of event, if any.
    void Invoke(PointerEvent kind, PointerEventData& data) const;
};

struct EventCallbacks : DragCallbacks {
    VoidDataDelegate onPointerEnter;
    VoidDataDelegate onPointerExit;
    VoidDataDelegate onScroll;
    VoidBaseDataDelegate onSubmit;
    VoidBaseDataDelegate onSelect;
    VoidBaseDataDelegate onDeselect;

    void Invoke(PointerEvent kind, PointerEventData& data) const;
};

struct ClickCallbacks {
    VoidDataDelegate onPointerEnter;
    VoidDataDelegate onPointerExit;
    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    VoidDataDelegate onClick;             // Left out after a long press, when `onLongPress` is set.
    VoidDataDelegate onDblClick;          // Before the `onClick` of a second click.
    VoidSceneObjectDelegate onLongPress;  // Once a press.
    VoidDataDelegate onLongPressUp;       // After the `onClickUp` that ends a long press.
};

// Takes every event of its object.
class EventListener final : public PointerListener<EventListener>, public EventCallbacks {
public:
    void ClearAllEvent() { static_cast<EventCallbacks&>(*this) = {}; }
    void OnEvent(PointerEvent kind, PointerEventData& data) override { Invoke(kind, data); }
};

// Takes presses and drags; the other events rise to its object's ancestors.
class DragListener final : public PointerListener<DragListener>, public DragCallbacks {
public:
    DragListener();

    void ClearAllEvent() { static_cast<DragCallbacks&>(*this) = {}; }
    void OnEvent(PointerEvent kind, PointerEventData& data) override { Invoke(kind, data); }
};

// Takes taps, double taps and long presses. Leaving the object cancels a long press.
class ClickListener final : public PointerListener<ClickListener>, public ClickCallbacks {
public:
    ClickListener();

    void ClearAllEvent() { static_cast<ClickCallbacks&>(*this) = {}; }
    void InvokeOnClick(PointerEventData& data) { onClick(data); }

    void OnPointerEnter(PointerEventData& data) override { onPointerEnter(data); }
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnClick(PointerEventData& data) override;

    float longPressDuration = 1;  // Seconds of game time.

private:
    void OnUpdate() override;

    bool isPointerDown_ = false;
    bool isLongPressTriggered_ = false;  // Stays set until the next press, for the click that follows the release.
    float pointerDownTime_ = 0;
};

}  // namespace banyox
