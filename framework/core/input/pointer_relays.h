// Components that pass their object's pointer events on: connectors to a listener on another object, penetraters to
// whatever lies beneath under the same touch.
#pragma once

#include "framework/core/input/pointer_listeners.h"

namespace banyox {

// Without a listener the events stop here.
template <class Self, class Listener>
class PointerConnector : public PointerComponent<Self> {
public:
    void OnEvent(PointerEvent kind, PointerEventData& data) override {
        if (listener) listener->OnEvent(kind, data);
    }

    Handle<Listener> listener;

protected:
    using PointerComponent<Self>::PointerComponent;
};

// Takes every event, and passes on all but a drop and the initialisation of a drag.
class EventConnector final : public PointerConnector<EventConnector, EventListener> {
public:
    void OnEvent(PointerEvent kind, PointerEventData& data) override;
};

class ClickConnector final : public PointerConnector<ClickConnector, ClickListener> {
public:
    ClickConnector();
};

class DragConnector final : public PointerConnector<DragConnector, DragListener> {
public:
    DragConnector();
};

// Passes on presses, clicks, drags and scrolling; any other kind goes no further.
void PenetrateEvent(PointerEvent kind, const PointerEventData& data, bool isPenetrateOnce);

template <class Self>
class PointerPenetrater : public PointerComponent<Self> {
public:
    void OnEvent(PointerEvent kind, PointerEventData& data) override { PenetrateEvent(kind, data, isPenetrateOnce); }

    bool isPenetrateOnce = true;  // Only the nearest object beneath gets the event.

protected:
    using PointerComponent<Self>::PointerComponent;
};

class EventPenetrater final : public PointerPenetrater<EventPenetrater> {};

class ClickPenetrater final : public PointerPenetrater<ClickPenetrater> {
public:
    ClickPenetrater();
};

class DragPenetrater final : public PointerPenetrater<DragPenetrater> {
public:
    DragPenetrater();
};

}  // namespace banyox
