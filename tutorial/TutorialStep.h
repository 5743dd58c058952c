#pragma once
// TutorialStep: one step of a tutorial (a record authored in the scene).
//
// NOT BUILT YET: a stand-in with the fields the input handler reads; the
// tutorial issue replaces it (and adds the step's cell mask).
#include "core/Math.h"
#include "core/Ref.h"

class Fields;
class TetrimoSpawnPoint;

class TutorialStep {
public:
    Vector2 handStartPosition;                 // world units
    Vector2 handEndPosition;                   // world units
    Ref<TetrimoSpawnPoint> clickableSpawnPoint;   // the only point whose piece may be picked

    void Describe(Fields& f);
};
