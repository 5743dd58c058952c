#pragma once
// TetrimoSpawnPoint: a place below the board where one piece of the hand waits.
//   SortingOrder() / SetSortingOrder(v)   the drawing order of the point's own sprite
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class SpriteRenderer;
class Tetrimo;

class TetrimoSpawnPoint : public Component {
    COMPONENT(TetrimoSpawnPoint)
public:
    Ref<Tetrimo> assignedTetrimo;    // the piece dealt here; reads empty once it is placed
    Ref<SpriteRenderer> sr;          // the sprite on the point's own object
    int originalSortingOrder = 0;    // restored by the tutorial

    int SortingOrder() const;
    void SetSortingOrder(int value);

    void Describe(Fields& f) override;
    void Awake() override;
};
