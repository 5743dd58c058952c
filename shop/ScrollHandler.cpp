/*
 * Turns the primary pointer's movement into a pixel delta per frame and a fading momentum, which
 * the shop handler reads to move the strip. The decay runs before the pointer is read, so during a
 * press the fresh delta replaces the faded value, and the momentum runs down only after release.
 */
#include "shop/ScrollHandler.h"

#include <cmath>

#include "runtime/core/Fields.h"
#include "shop/PrimaryPointer.h"

REGISTER_COMPONENT(ScrollHandler)

namespace {
constexpr float kDecayPerFrame = 3;
constexpr float kStopBelow = 5;
}

void ScrollHandler::Describe(Fields& f) {
    f("previousMousePosition", previousMousePosition);
    f("newMousePosition", newMousePosition);
    f("positionVariation", positionVariation);
    f("isScrolling", isScrolling);
    f("scrollPower", scrollPower);
}

void ScrollHandler::Awake() { instance = this; }

void ScrollHandler::Update() {
    DecayScrollPower();
    if (!PrimaryPointer::IsHeld()) {
        isScrolling = false;
        return;
    }
    float x = PrimaryPointer::X();
    newMousePosition = x;
    if (isScrolling) {
        positionVariation = x - previousMousePosition;
        scrollPower = positionVariation;
    }
    previousMousePosition = x;
    isScrolling = true;
}

// std::nearbyint rounds halves to even under the default rounding mode.
void ScrollHandler::DecayScrollPower() {
    if (scrollPower > 0) {
        scrollPower -= kDecayPerFrame;
        // From 8, the 5 that is left is kept and the next frame's 2 becomes 0.
        if (std::nearbyint(scrollPower) < kStopBelow) scrollPower = 0;
    } else if (scrollPower < 0) {
        scrollPower += kDecayPerFrame;
        if (std::nearbyint(scrollPower) > -kStopBelow) scrollPower = 0;
    }
}
