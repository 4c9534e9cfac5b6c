#include "framework/core/input/pointer_listeners.h"

#include "platform/base/time.h"

namespace banyox {

using enum PointerEvent;

void DragCallbacks::Invoke(PointerEvent kind, PointerEventData& data) const {
    switch (kind) {
        case PointerDown: return onClickDown(data);
        case PointerUp: return onClickUp(data);
        case Click: return onClick(data);
        case InitializePotentialDrag: return onInitializePotentialDrag(data);
        case BeginDrag: return onBeginDrag(data);
        case Drag: return onDrag(data);
        case EndDrag: return onEndDrag(data);
        case Drop: return onDrop(data);
        case UpdateSelected: return onUpdateSelect(data);
        default: return;
    }
}

void EventCallbacks::Invoke(PointerEvent kind, PointerEventData& data) const {
    switch (kind) {
        case PointerEnter: return onPointerEnter(data);
        case PointerExit: return onPointerExit(data);
        case Scroll: return onScroll(data);
        case Submit: return onSubmit(data);
        case Select: return onSelect(data);
        case Deselect: return onDeselect(data);
        default: return DragCallbacks::Invoke(kind, data);
    }
}

DragListener::DragListener()
    : PointerListener(
          {InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, UpdateSelected, PointerDown, PointerUp, Click}) {}

ClickListener::ClickListener() : PointerListener({PointerEnter, PointerExit, PointerDown, PointerUp, Click}) {}

void ClickListener::OnPointerExit(PointerEventData& data) {
    onPointerExit(data);
    isPointerDown_ = false;
    isLongPressTriggered_ = false;
}

void ClickListener::OnPointerDown(PointerEventData& data) {
    onClickDown(data);
    isPointerDown_ = true;
    isLongPressTriggered_ = false;
    pointerDownTime_ = platform::Time::Now();
}

void ClickListener::OnUpdate() {
    if (!isPointerDown_ || isLongPressTriggered_) return;
    if (platform::Time::Now() - pointerDownTime_ < longPressDuration) return;
    isLongPressTriggered_ = true;
    onLongPress(Owner());
}

void ClickListener::OnPointerUp(PointerEventData& data) {
    onClickUp(data);
    isPointerDown_ = false;
    if (isLongPressTriggered_) onLongPressUp(data);
}

void ClickListener::OnClick(PointerEventData& data) {
    if (data.clickCount == 2) onDblClick(data);
    if (!onLongPress || !isLongPressTriggered_) onClick(data);
}

}  // namespace banyox
