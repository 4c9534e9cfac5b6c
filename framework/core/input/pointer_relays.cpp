#include "framework/core/input/pointer_relays.h"

#include "framework/core/input/event_util.h"

namespace banyox {

using enum PointerEvent;

void EventConnector::OnEvent(PointerEvent kind, PointerEventData& data) {
    if (kind != InitializePotentialDrag && kind != Drop) PointerConnector::OnEvent(kind, data);
}

ClickConnector::ClickConnector() : PointerConnector({PointerEnter, PointerExit, PointerDown, PointerUp, Click}) {}
DragConnector::DragConnector() : PointerConnector({BeginDrag, Drag, EndDrag}) {}

void PenetrateEvent(PointerEvent kind, const PointerEventData& data, bool isPenetrateOnce) {
    switch (kind) {
        case PointerDown:
        case PointerUp:
        case Click: return EventUtil::PenetrateExecuteClick(data, kind, isPenetrateOnce);
        case BeginDrag:
        case Drag:
        case EndDrag:
        case Scroll: return EventUtil::PenetrateExecuteDrag(data, kind, isPenetrateOnce);
        default: return;
    }
}

ClickPenetrater::ClickPenetrater() : PointerPenetrater({PointerDown, PointerUp, Click}) {}
DragPenetrater::DragPenetrater() : PointerPenetrater({BeginDrag, Drag, EndDrag}) {}

}  // namespace banyox
