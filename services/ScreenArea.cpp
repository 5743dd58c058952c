/*
 * Measures a collider's box once, in Awake, and stores the result: later moves of the box or the
 * camera leave the fields unchanged, while the corner getters compute afresh. Width and height are
 * taken from the stored corners, so those must be filled first.
 */
#include "services/ScreenArea.h"

#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/render/Camera.h"

REGISTER_COMPONENT(ScreenArea)

void ScreenArea::Awake() {
    box = gameObject()->GetComponent<Collider2D>();
    topLeft = GetTopLeft();
    topRight = GetTopRight();
    bottomLeft = GetBottomLeft();
    bottomRight = GetBottomRight();
    width = GetWidth();
    height = GetHeight();
}

Bounds ScreenArea::GetBounds() const { return box ? box->bounds() : Bounds{}; }

// The signs pick the corner: centre (1, 2), size (4, 2) and signs (-1, 1) give the world point
// (-1, 3). Without a main camera that point is returned unconverted.
Vector2 ScreenArea::Corner(float xSign, float ySign) const {
    Bounds b = GetBounds();
    Vector3 world{b.center.x + xSign * b.size.x / 2, b.center.y + ySign * b.size.y / 2, 0};
    Camera* camera = Camera::main();
    if (!camera) return {world.x, world.y};
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Vector2 ScreenArea::GetTopLeft() const { return Corner(-1, 1); }
Vector2 ScreenArea::GetTopRight() const { return Corner(1, 1); }
Vector2 ScreenArea::GetBottomLeft() const { return Corner(-1, -1); }
Vector2 ScreenArea::GetBottomRight() const { return Corner(1, -1); }

int ScreenArea::GetWidth() const { return static_cast<int>(std::trunc(Vector2::Distance(topRight, topLeft))); }
int ScreenArea::GetHeight() const { return static_cast<int>(std::trunc(Vector2::Distance(topLeft, bottomLeft))); }
