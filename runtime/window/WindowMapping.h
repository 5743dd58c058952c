#pragma once
// WindowMapping: window coordinates to the logical screen the game sees.
// The logical screen (Screen::width() x height(), 720 x 1280) is shown
// scaled to fit the window and centred, with bars on the long side; a
// window point maps to logical pixels counted from the bottom-left.
//   windowSize     the window in the units its events use (points)
//   outputSize     the window's drawable pixels (larger on high-density screens)
//   ToScreen(p)    a window point (from the top-left) -> logical pixels from the bottom-left
//   NormalizedToScreen(x, y)   a touch position given as 0..1 of the window
//   DefaultWindowSize(displayW, displayH)   the logical shape, scaled down to fit
//   ScreenFor(outputW, outputH)   the logical screen for a window of that many pixels: its
//                  shape, at least 720 x 1280 with one side matching, so a tall phone shape
//                  or a landscape window is filled by the game (its cameras keep the design
//                  width, its canvases fit the reference) instead of showing bars
#include "runtime/core/Math.h"

struct WindowMapping {
    Vector2 windowSize;
    Vector2 outputSize;
    Vector2 logicalSize;

    Vector2 ToScreen(Vector2 windowPoint) const;
    Vector2 NormalizedToScreen(float x, float y) const;
    static Vector2 DefaultWindowSize(Vector2 logical, Vector2 usableDisplay, float maxHeight = 800);

    struct ScreenSize {
        int width = 0, height = 0;
    };
    static ScreenSize ScreenFor(int outputWidth, int outputHeight);
};
