#include "tutorial/TutorialManager.h"

#include "core/Fields.h"
#include "pieces/TetrimoSpawnPoint.h"

REGISTER_COMPONENT(TutorialManager)

void TutorialManager::Describe(Fields& f) {
    f("isShowingTutorial", isShowingTutorial);
    f("currentShownTutorialStep", currentShownTutorialStep);
    f("tutorialhand", tutorialhand);
}

void TutorialManager::Awake() {
    instance = this;
    if (!tutorialhand) tutorialhand = GetComponentInChildren<TutorialHand>(true);
}

void TutorialManager::ShowIfNeverAppeared() {}

void TutorialManager::Show(int, int) {}

Routine TutorialManager::OnTetrimoReleasedOverGrid() { co_return; }
