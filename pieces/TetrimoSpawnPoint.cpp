/*
 * Caches the point's own sprite on creation, then reads and writes its drawing order through that
 * reference, tolerating a missing sprite.
 */
#include "pieces/TetrimoSpawnPoint.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "pieces/Tetrimo.h"
#include "runtime/render/SpriteRenderer.h"

REGISTER_COMPONENT(TetrimoSpawnPoint)

void TetrimoSpawnPoint::Describe(Fields& f) {
    f("assignedTetrimo", assignedTetrimo);
    f("sr", sr);
    f("originalSortingOrder", originalSortingOrder);
}

void TetrimoSpawnPoint::Awake() {
    sr = GetComponent<SpriteRenderer>();
    // Must follow the lookup: with sr still empty, a sprite at order 5 would be recorded as 0.
    originalSortingOrder = SortingOrder();
}

int TetrimoSpawnPoint::SortingOrder() const { return sr ? sr->sortingOrder : 0; }

void TetrimoSpawnPoint::SetSortingOrder(int value) {
    if (sr) sr->sortingOrder = value;
}
