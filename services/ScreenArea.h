#pragma once
// ScreenArea: a rectangle of the screen described by a 2D box collider in the
// world, as the main camera shows it.
//
//   when created       takes its box collider, then computes topLeft, topRight,
//                      bottomLeft, bottomRight, width, height, in that order
//   GetBounds()        the collider's world-space bounding box
//   GetTopLeft() ...   a box corner (centre +- half size, z = 0) in screen pixels
//   GetWidth()         |topRight - topLeft|, truncated toward zero (from the stored corners)
//   GetHeight()        |topLeft - bottomLeft|, truncated toward zero
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class Collider2D;

class ScreenArea : public Component {
    COMPONENT(ScreenArea)
public:
    int width = 0, height = 0;
    Vector2 topLeft, topRight, bottomLeft, bottomRight;

    Bounds GetBounds() const;
    Vector2 GetTopLeft() const;
    Vector2 GetTopRight() const;
    Vector2 GetBottomLeft() const;
    Vector2 GetBottomRight() const;
    int GetWidth() const;
    int GetHeight() const;

    void Awake() override;

private:
    Vector2 Corner(float xSign, float ySign) const;

    Ref<Collider2D> box;
};
