#include "pieces/TetrimoPiece.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/render/SpriteRenderer.h"

REGISTER_COMPONENT(TetrimoPiece)

void TetrimoPiece::Describe(Fields& f) {
    f("coll", coll);
    f("lastNearestGridPiece", lastNearestGridPiece);
}

void TetrimoPiece::Awake() { coll = GetComponentInChildren<BoxCollider2D>(); }

SpriteRenderer* TetrimoPiece::spriteRenderer() {
    if (!_spriteRenderer) _spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    return _spriteRenderer;
}

int TetrimoPiece::SortingOrder() {
    SpriteRenderer* sr = spriteRenderer();
    return sr ? sr->sortingOrder : 0;
}

void TetrimoPiece::SetSortingOrder(int value) {
    if (SpriteRenderer* sr = spriteRenderer()) sr->sortingOrder = value;
}

void TetrimoPiece::setAlpha(float alpha) {
    // Looked up afresh: a block's sprite may have been replaced since it was cached.
    SpriteRenderer* current = FirstSpriteRendererNow();
    if (current != _spriteRenderer.get()) _spriteRenderer = current;
    if (current) current->color = Color(1, 1, 1, alpha);
}

SpriteRenderer* TetrimoPiece::FirstSpriteRendererNow() const {
    // The moves-left test dims every block of the hand after each move. In
    // the usual case the cached sprite still sits on the block's own active
    // object with only the block and its transform before it, so it is the
    // one the walk over the tree would find first, and the walk is spared.
    SpriteRenderer* cached = _spriteRenderer.get();
    const GameObject* self = gameObject();
    if (cached && self->activeInHierarchy())
        for (auto& component : self->Components()) {
            if (component.get() == cached) return cached;
            if (component.get() != this && component.get() != self->transform()) break;
        }
    return GetComponentInChildren<SpriteRenderer>();
}

Vector2 TetrimoPiece::GetColliderSize() const { return coll ? coll->bounds().size : Vector2(); }

void TetrimoPiece::SetNearestGridPiece() { lastNearestGridPiece = Grid::instance->NearestGridPiece(transform()->position()); }
