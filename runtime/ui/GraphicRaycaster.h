#pragma once
// GraphicRaycaster: which UI graphics lie under a screen point.
// Canvases are searched from the top one down (highest sortingOrder first;
// ties: the one drawn last first) and, in a canvas, the graphic drawn last
// first. Only graphics that are active, enabled, raycastTarget and not under
// a CanvasGroup with blocksRaycasts false count.
//   GraphicRaycaster::RaycastAll(p)   every hit, topmost first
//   GraphicRaycaster::Raycast(p)      the topmost hit, or null
#include <vector>

#include "runtime/core/Math.h"

class Graphic;

class GraphicRaycaster {
public:
    static std::vector<Graphic*> RaycastAll(Vector2 screen);
    static Graphic* Raycast(Vector2 screen);
};
