/*
 * Names a tutorial's four fields for Fields; the names are the keys, so renaming one affects data
 * stored under it.
 */
#include "tutorial/TutorialSettings.h"

#include "runtime/core/Fields.h"
#include "pieces/Tetrimo.h"
#include "tutorial/OnCompletedGraphic.h"

void TutorialSettings::Describe(Fields& f) {
    f("tetrimoToSpawn", tetrimoToSpawn);
    f("tutorialGridPiecesConfiguration", tutorialGridPiecesConfiguration);
    f("tutorialSteps", tutorialSteps);
    f("onCompletedGraphic", onCompletedGraphic);
}
