/*
 * Reads and writes the sorting order of the sprite beside it, which TutorialManager uses to place
 * pieces underneath.
 */
#include "tutorial/TutorialShadow.h"

#include "runtime/core/GameObject.h"
#include "runtime/render/SpriteRenderer.h"

REGISTER_COMPONENT(TutorialShadow)

void TutorialShadow::Awake() { sr = GetComponent<SpriteRenderer>(); }

int TutorialShadow::SortingOrder() const { return sr ? sr->sortingOrder : 0; }

void TutorialShadow::SetSortingOrder(int value) {
    if (sr) sr->sortingOrder = value;
}
