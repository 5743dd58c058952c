#pragma once
// TutorialManager: runs the scripted tutorial on the real board and the real
// spawn points. While it shows, the player's board and hand are put aside;
// each tutorial lays out its own board and pieces, lights the cells to fill
// and guides with the pointing hand. At the end the player's board and hand
// come back exactly as they were. Reached through TutorialManager::instance.
//
// Starting and ending
//   ShowIfNeverAppeared()          the first time only: "TUTORIALCOMPLETED" 1, then Show(0, 0)
//   Show(tutorial, step)           puts the player's board and hand aside, shows that step
//   EndTutorial()                  the player's board and hand back, the banner back
//   ShowNextTutorial()             the next tutorial's first step, or the end after the last
// Laying out
//   InitializeTutorial(index)      the tutorial's board and pieces; returns the tutorial
//   ShowTutorialStep(tutorial, i)  lights the step's cells, shades the other points, starts the hand
//   SetGridConfiguration(mask)     the tutorial's board: marked cells filled, each with the look of
//                                  a piece drawn by the spawner's weights
//   SetIlluminatedGridPieces(step) lights and unlocks the step's cells, turns the others off
//   ObscureUnclickableSpawnPoints(step)   the other points and their pieces beneath the shadow
//   SpawnTetrimos(templates) / DeactivateSpawnerTetrimos()   the tutorial's pieces / the hand hidden
// Advancing
//   OnTetrimoReleasedOverGrid()    routine, started by the input handler on an accepted drop:
//                                  the next step, or "SHOWN ALL STEPS" and, kCompletionDelay
//                                  (TutorialManager.cpp) later, the completion canvas
//   CurrentTutorialShownDoneAllSteps()   the step shown is the tutorial's last
// Unused by the game: ShowTutorialCompletedCanvas(), TutorialCompleted(), SetTutorialAsCompleted()
//
// Two guards keep the player's game safe. Show while the tutorial already
// shows starts the asked tutorial again but keeps the board and hand put aside
// at the first Show: saving again would put the tutorial's own board aside and
// the player's game would be lost. And the completion canvas that is due one
// second after a tutorial's last step only appears if that same showing of the
// tutorial is still on: a skip during the wait ends it for good.
#include <vector>

#include "board/GridPieceConfiguration.h"
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialSettings.h"
#include "tutorial/TutorialStep.h"

class GameObject;
class Tetrimo;
class TutorialManagerCanvas;
class TutorialShadow;

class TutorialManager : public Component {
    COMPONENT(TutorialManager)
public:
    static inline Ref<TutorialManager> instance;
    // The heads-up display goes behind the tutorial while it shows (sorting
    // order 0) and back to its own order after; the screens above the
    // tutorial install this before any scene runs.
    static inline void (*headsUpDisplayBehind)(bool behind) = nullptr;

    Ref<GameObject> displayObjects;                    // setting: active only while the tutorial shows
    Ref<TutorialManagerCanvas> canvas;                 // found below when created, inactive ones too
    Ref<TutorialHand> tutorialhand;                    // the same
    Ref<TutorialShadow> tutorialShadow;                // the same
    std::vector<GridPieceConfiguration> latestGridConfiguration;   // the player's board, put aside
    std::vector<Ref<Tetrimo>> latestTetrimoSpawnerConfiguration;  // the player's hand, hidden meanwhile
    bool isShowingTutorial = false;
    std::vector<TutorialSettings> tutorialsSettings;   // setting: the tutorials in playing order
    const TutorialSettings* currentShownTutorial = nullptr;
    TutorialStep currentShownTutorialStep;
    int tutorialToShowIndex = 0;
    int tutorialStepToShowIndex = 0;

    void ShowIfNeverAppeared();
    void Show(int startTutorialIndex, int startTutorialStep);
    const TutorialSettings* InitializeTutorial(int index);
    void ShowTutorialStep(const TutorialSettings* tutorial, int index);
    void SetGridConfiguration(const InspectorGrid& tutorialGridPiecesEnabled);
    void SetIlluminatedGridPieces(const TutorialStep& step);
    void ObscureUnclickableSpawnPoints(const TutorialStep& tutorialStep);
    void SpawnTetrimos(const std::vector<Ref<Tetrimo>>& tetrimos);
    void DeactivateSpawnerTetrimos();
    Routine OnTetrimoReleasedOverGrid();
    bool CurrentTutorialShownDoneAllSteps() const;
    void ShowNextTutorial();
    void EndTutorial();
    void ShowTutorialCompletedCanvas();
    bool TutorialCompleted() const;
    void SetTutorialAsCompleted();
    static bool IsShowing() { return instance && instance->isShowingTutorial; }

    void Describe(Fields& f) override;
    void Awake() override;

private:
    int showings = 0;      // rises at every Show from idle: tells one showing from the next
    Coroutine handLoop;    // the hand's guide loop of the step shown
};
