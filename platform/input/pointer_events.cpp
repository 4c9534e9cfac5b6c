/*
 * Decides which scene object gets a pointer event and calls the matching hook on its components.
 * FindPointerHandler climbs from an object to the nearest one with a willing component, while
 * SendPointerEvent serves a single object and does not climb. Both rely on AsHandlerOf, so they
 * agree on who counts as a handler.
 */
#include "platform/input/pointer_events.h"

#include "platform/base/error.h"

namespace platform {
namespace {

PointerHandler* AsHandlerOf(PointerEvent kind, Component& component) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && handler->IsActiveAndEnabled() && handler->Handles(kind) ? handler : nullptr;
}

}  // namespace

PointerHandler::PointerHandler(std::initializer_list<PointerEvent> kinds) : kinds_(0) {
    // Bit n stands for the kind whose value is n: PointerDown (2) and Click (4) together give 4 +
    // 16 = 20.
    for (const PointerEvent kind : kinds) kinds_ |= 1U << static_cast<unsigned>(kind);
}

// A new kind needs a case here; without one, SendPointerEvent would report it as handled though no
// hook ran.
void PointerHandler::OnEvent(PointerEvent kind, PointerEventData& data) {
    switch (kind) {
        case PointerEvent::PointerEnter: return OnPointerEnter(data);
        case PointerEvent::PointerExit: return OnPointerExit(data);
        case PointerEvent::PointerDown: return OnPointerDown(data);
        case PointerEvent::PointerUp: return OnPointerUp(data);
        case PointerEvent::Click: return OnClick(data);
        case PointerEvent::InitializePotentialDrag: return OnInitializePotentialDrag(data);
        case PointerEvent::BeginDrag: return OnBeginDrag(data);
        case PointerEvent::Drag: return OnDrag(data);
        case PointerEvent::EndDrag: return OnEndDrag(data);
        case PointerEvent::Drop: return OnDrop(data);
        case PointerEvent::Scroll: return OnScroll(data);
        case PointerEvent::UpdateSelected: return OnUpdateSelected(data);
        case PointerEvent::Select: return OnSelect(data);
        case PointerEvent::Deselect: return OnDeselect(data);
        case PointerEvent::Move: return OnMove(data);
        case PointerEvent::Submit: return OnSubmit(data);
        case PointerEvent::Cancel: return OnCancel(data);
    }
}

bool SendPointerEvent(SceneObject& object, PointerEvent kind, PointerEventData& data) {
    bool wasHandled = false;
    // By index: a handler may add components.
    for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
        // Tested just before its turn, so a component that an earlier handler disabled is passed
        // over. Those added meanwhile lie beyond `count` and miss this event.
        PointerHandler* handler = AsHandlerOf(kind, *object.Components()[i]);
        if (!handler) continue;
        wasHandled = true;
        Guarded("EventSystem", [&] { handler->OnEvent(kind, data); });
    }
    return wasHandled;
}

SceneObject* FindPointerHandler(SceneObject* object, PointerEvent kind) {
    for (; object; object = object->Parent()) {
        for (const Owned<Component>& component : object->Components()) {
            if (AsHandlerOf(kind, *component)) return object;
        }
    }
    return nullptr;
}

}  // namespace platform
