#pragma once
// TetrimoPiece: one square block of a piece.
//
//   SortingOrder() / SetSortingOrder(v)   the drawing order of the block's sprite
//   spriteRenderer()                      the block's sprite (first on the block or below), cached
//   setAlpha(alpha)                       colour = white at the given opacity, whatever the tint was
//   GetColliderSize()                     width and height of the world bounds of `coll`
//   SetNearestGridPiece()                 lastNearestGridPiece = the board cell nearest to the block
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class BoxCollider2D;
class GridPiece;
class SpriteRenderer;

class TetrimoPiece : public Component {
    COMPONENT(TetrimoPiece)
public:
    Ref<BoxCollider2D> coll;                 // found on the block or below when it is created
    Ref<GridPiece> lastNearestGridPiece;     // none until SetNearestGridPiece first runs

    int SortingOrder();
    void SetSortingOrder(int value);
    SpriteRenderer* spriteRenderer();
    void setAlpha(float alpha);
    Vector2 GetColliderSize() const;
    void SetNearestGridPiece();

    void Describe(Fields& f) override;
    void Awake() override;

private:
    SpriteRenderer* FirstSpriteRendererNow() const;

    Ref<SpriteRenderer> _spriteRenderer;
};
