#pragma once
// TutorialStep: one step of a tutorial (a record authored in the scene).
//   handStartPosition / handEndPosition   the pointing hand's glide, world units
//   clickableSpawnPoint                   the only spawn point whose piece may be picked up
//   fillableGridPieces                    the cells lit in this step, the only ones that take the piece
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "tutorial/InspectorGrid.h"

class Fields;
class TetrimoSpawnPoint;

class TutorialStep {
public:
    Vector2 handStartPosition;
    Vector2 handEndPosition;
    Ref<TetrimoSpawnPoint> clickableSpawnPoint;
    InspectorGrid fillableGridPieces;

    void Describe(Fields& f);
};
