#pragma once
// TutorialSettings: one tutorial (a record authored in the scene).
//   tetrimoToSpawn                    the pieces dealt, one template per spawn point, in the
//                                     spawner's order ("res:Tetrimos/Square x2:Tetrimo")
//   tutorialGridPiecesConfiguration   the cells that start filled
//   tutorialSteps                     the steps, played in order (at least one)
//   onCompletedGraphic                the graphic that zooms in once the last step is done
#include <vector>

#include "runtime/core/Ref.h"
#include "tutorial/InspectorGrid.h"
#include "tutorial/TutorialStep.h"

class Fields;
class OnCompletedGraphic;
class Tetrimo;

class TutorialSettings {
public:
    std::vector<Ref<Tetrimo>> tetrimoToSpawn;
    InspectorGrid tutorialGridPiecesConfiguration;
    std::vector<TutorialStep> tutorialSteps;
    Ref<OnCompletedGraphic> onCompletedGraphic;

    void Describe(Fields& f);
};
