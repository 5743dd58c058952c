/*
 * Turns the tutorial's button presses into calls on TutorialManager, and shows or hides the
 * completion elements when the manager asks. Awake gathers the graphics that are later hidden as a
 * group.
 */
#include "tutorial/TutorialManagerCanvas.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "tutorial/OnCompletedGraphic.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSettings.h"
#include "runtime/ui/Button.h"

REGISTER_COMPONENT(TutorialManagerCanvas)

void TutorialManagerCanvas::Describe(Fields& f) {
    f("tutorialCompletedElements", tutorialCompletedElements);
    f("nextStepButton", nextStepButton);
    f.Method("OnNextStepButtonClick", &TutorialManagerCanvas::OnNextStepButtonClick);
    f.Method("OnSkipButtonClick", &TutorialManagerCanvas::OnSkipButtonClick);
}

void TutorialManagerCanvas::Awake() {
    std::vector<OnCompletedGraphic*> found = GetComponentsInChildren<OnCompletedGraphic>(true);
    onCompletedGraphics.assign(found.begin(), found.end());
}

void TutorialManagerCanvas::OnNextStepButtonClick() {
    TutorialManager::instance->ShowNextTutorial();
    // Takes the completion elements away from the next tutorial's first step. After the last
    // tutorial, EndTutorial has already asked for the same, and the repeat does no harm.
    ActivateOnCompletedElements(false, nullptr);
}

void TutorialManagerCanvas::OnSkipButtonClick() {
    TutorialManager::instance->EndTutorial();
}

void TutorialManagerCanvas::ActivateOnCompletedElements(bool value, const TutorialSettings* tutorial) {
    // Hiding comes first on both paths, so a graphic left from an earlier tutorial cannot stay
    // beside the new one.
    DeactivateOnCompletedGraphics();
    if (tutorialCompletedElements) tutorialCompletedElements->SetActive(value);
    // A tutorial without a graphic still gets the group switched on above.
    if (!value || !tutorial || !tutorial->onCompletedGraphic) return;
    OnCompletedGraphic* graphic = tutorial->onCompletedGraphic;
    graphic->Show();
    StartCoroutine(graphic->ZoomIn());
}

void TutorialManagerCanvas::DeactivateOnCompletedGraphics() {
    for (auto& graphic : onCompletedGraphics)
        if (graphic) graphic->Hide();
}

void TutorialManagerCanvas::Deactivate() { gameObject()->SetActive(false); }
