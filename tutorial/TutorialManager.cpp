#include "tutorial/TutorialManager.h"

#include "core/Fields.h"
#include "core/Log.h"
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

void TutorialManager::Show(int startTutorialIndex, int startTutorialStep) {
    Debug::Log("TutorialManager.Show " + std::to_string(startTutorialIndex) + " " + std::to_string(startTutorialStep));
}

Routine TutorialManager::OnTetrimoReleasedOverGrid() { co_return; }
