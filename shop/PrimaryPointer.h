#pragma once
// PrimaryPointer: the one finger the shop follows, the mouse or the first
// touch of the frame alike, so the strip scrolls under a real touch screen as
// well as under the mouse (finger 0). Multi-touch is off while the shop runs,
// so the first touch is the only one.
//   IsHeld()     a finger is down this frame (its press frame included, its lift frame not)
//   WentDown()   it came down this frame
//   X()          its x in screen pixels
#include "runtime/input/Input.h"

namespace PrimaryPointer {

inline const Touch* First() { return Input::touchCount() > 0 ? &Input::touches().front() : nullptr; }

inline bool IsHeld() {
    const Touch* t = First();
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

inline bool WentDown() {
    const Touch* t = First();
    return t && t->phase == TouchPhase::Began;
}

inline float X() {
    const Touch* t = First();
    return t ? t->position.x : 0;
}

}  // namespace PrimaryPointer
