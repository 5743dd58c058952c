#pragma once
// Pointer events a UI component can take by implementing these interfaces.
// The EventSystem finds, from the topmost graphic under a finger, the first
// object up the hierarchy with an enabled component that implements the
// event's interface, and calls every such component on that object.
//   IPointerDownHandler    a finger went down on it
//   IPointerUpHandler      the finger that went down on it came up (anywhere)
//   IPointerClickHandler   down and up on the same object
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class GameObject;

struct PointerEventData {
    int pointerId = 0;           // the finger (0: the mouse)
    Vector2 position;            // pixels from the bottom-left
    Vector2 pressPosition;       // where the finger went down
    Ref<GameObject> pointerPress;   // the object that took the press, if any
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
