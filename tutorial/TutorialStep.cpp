/*
 * Names one step's hand path, spawn point and cell mask for Fields, each under its member's name.
 */
#include "tutorial/TutorialStep.h"

#include "runtime/core/Fields.h"
#include "pieces/TetrimoSpawnPoint.h"

void TutorialStep::Describe(Fields& f) {
    f("handStartPosition", handStartPosition);
    f("handEndPosition", handEndPosition);
    f("clickableSpawnPoint", clickableSpawnPoint);
    f("fillableGridPieces", fillableGridPieces);
}
