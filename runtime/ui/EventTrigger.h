#pragma once
// EventTrigger: pointer events as scene-wired events, for elements that are
// not buttons (a piece tray that reacts when touched, a hold-to-see panel).
//   onPointerDown / onPointerUp / onPointerClick   Event<> listeners, as Button's onClick
#include "runtime/core/Component.h"
#include "runtime/core/Event.h"
#include "runtime/ui/PointerEvents.h"

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler,
                     public IPointerClickHandler {
    COMPONENT(EventTrigger)
public:
    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onPointerClick;

    void OnPointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { onPointerClick.Invoke(); }
    void Describe(Fields& f) override;
};
