#pragma once
// TutorialManager: runs the scripted tutorial on the real board.
//
// NOT BUILT YET: a stand-in so the game flow and the input handler can be
// built and tested. The tutorial never shows: isShowingTutorial stays false.
// The tutorial issue replaces this file with the real manager.
//   ShowIfNeverAppeared()          starts the tutorial the first time (does nothing here)
//   Show(startTutorialIndex, startTutorialStep)   starts the tutorial (here only the debug line
//                                  "TutorialManager.Show <index> <step>")
//   OnTetrimoReleasedOverGrid()    frame routine: advances after an accepted drop (ends at once here)
//   IsShowing()                    a tutorial manager is in the scene and showing the tutorial
#include "core/Component.h"
#include "core/Ref.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialStep.h"

class TutorialManager : public Component {
    COMPONENT(TutorialManager)
public:
    static inline Ref<TutorialManager> instance;
    bool isShowingTutorial = false;
    TutorialStep currentShownTutorialStep;
    Ref<TutorialHand> tutorialhand;
    const std::string tutorialCompletedPrefString = "TUTORIALCOMPLETED";

    void ShowIfNeverAppeared();
    void Show(int startTutorialIndex, int startTutorialStep);
    Routine OnTetrimoReleasedOverGrid();
    static bool IsShowing() { return instance && instance->isShowingTutorial; }

    void Describe(Fields& f) override;
    void Awake() override;
};
