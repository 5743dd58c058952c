#pragma once
// ScrollHandler: the finger's horizontal scrolling of the shop strip, enabled
// while the shop is open. Pixels are screen pixels; the strip moves 1 world
// unit per kPixelsPerUnit pixels (ShopHandler.cpp).
//   every frame   momentum decay: scrollPower loses kDecayPerFrame a frame and drops to 0
//                 once it rounds (halves to even) below kStopBelow in size
//                 (ScrollHandler.cpp); then, while the primary
//                 pointer is held, positionVariation and scrollPower = the pointer's
//                 x movement since the last frame of this press (the first frame of a
//                 press only records x, so positionVariation keeps the last press's)
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class ScrollHandler : public Component {
    COMPONENT(ScrollHandler)
public:
    // Before the shop handler, so the strip follows this frame's movement.
    static constexpr int executionOrder = -10;
    static inline Ref<ScrollHandler> instance;

    float previousMousePosition = 0;
    float newMousePosition = 0;
    float positionVariation = 0;
    bool isScrolling = false;
    float scrollPower = 0;

    void Describe(Fields& f) override;
    void Awake() override;
    void Update() override;

private:
    void DecayScrollPower();
};
