#pragma once
// TutorialShadow: the dark layer over the world while the tutorial shows.
// The spawn points and pieces that may not be used in a step are pushed just
// beneath it; the step's piece and the lit cells draw above it.
//   SortingOrder() / SetSortingOrder(v)   the order of the sprite on the same object
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class SpriteRenderer;

class TutorialShadow : public Component {
    COMPONENT(TutorialShadow)
public:
    Ref<SpriteRenderer> sr;   // found on the same object when created

    int SortingOrder() const;
    void SetSortingOrder(int value);

    void Awake() override;
};
