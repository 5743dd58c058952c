/*
 * Plays scripted tutorials on the shared grid and spawner, storing the running game at the first
 * Show and putting it back in EndTutorial. Show lays out a tutorial through InitializeTutorial,
 * then ShowTutorialStep marks the cells and the spawn point of one step. OnTetrimoReleasedOverGrid
 * moves on to the next step or, after the last, brings up the completion elements, from which the
 * canvas calls ShowNextTutorial or EndTutorial. isShowingTutorial tells whether a stored game is
 * waiting, so storing and restoring have to stay paired with it.
 */
#include "tutorial/TutorialManager.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "services/CAdMobManager.h"
#include "tutorial/OnCompletedGraphic.h"
#include "tutorial/TutorialManagerCanvas.h"
#include "tutorial/TutorialShadow.h"

REGISTER_COMPONENT(TutorialManager)

namespace {
// The pieces ask whether the tutorial is showing through this, the tutorial being above them.
const bool kTellsPieces = (Tetrimo::tutorialShowing = &TutorialManager::IsShowing, true);
constexpr float kCompletionDelay = 1.0f;   // seconds from the last drop to the completion canvas

CAdMobManager* Ads() { return CAdMobManager::s_oAdMobManager; }

}  // namespace

void TutorialManager::Describe(Fields& f) {
    f("displayObjects", displayObjects);
    f("tutorialsSettings", tutorialsSettings);
    f("isShowingTutorial", isShowingTutorial);
    f("tutorialToShowIndex", tutorialToShowIndex);
    f("tutorialStepToShowIndex", tutorialStepToShowIndex);
    f("currentShownTutorialStep", currentShownTutorialStep);
    f("tutorialhand", tutorialhand);
}

void TutorialManager::Awake() {
    instance = this;
    canvas = GetComponentInChildren<TutorialManagerCanvas>(true);
    // The hand can already be set through Describe, so the children are searched only when it is
    // empty.
    if (!tutorialhand) tutorialhand = GetComponentInChildren<TutorialHand>(true);
    tutorialShadow = GetComponentInChildren<TutorialShadow>(true);
}

void TutorialManager::ShowIfNeverAppeared() {
    if (TutorialCompleted()) return;
    // Marked before the showing starts, so a tutorial left halfway still counts as done and is not
    // opened from here again.
    SetTutorialAsCompleted();
    Show(0, 0);
}

void TutorialManager::Show(int startTutorialIndex, int startTutorialStep) {
    if (Ads()) Ads()->hideBanner();
    if (displayObjects) displayObjects->SetActive(true);
    if (isShowingTutorial) {
        // Shown again from within: the tutorial's pieces go, the player's board
        // and hand stay put aside as they were at the first Show.
        TetrimoSpawner::instance->Reset(false);
        if (canvas) canvas->ActivateOnCompletedElements(false, nullptr);
    } else {
        isShowingTutorial = true;
        ++showings;
        // Both copies must be taken before InitializeTutorial below, which hides the hand and
        // overwrites the board being saved.
        latestGridConfiguration = Grid::instance->GetCurrentGridConfiguration();
        latestTetrimoSpawnerConfiguration = TetrimoSpawner::instance->GetCurrentSpawnedTetrimos();
    }
    currentShownTutorial = InitializeTutorial(startTutorialIndex);
    if (headsUpDisplayBehind) headsUpDisplayBehind(true);
    ShowTutorialStep(currentShownTutorial, startTutorialStep);
}

const TutorialSettings* TutorialManager::InitializeTutorial(int index) {
    tutorialToShowIndex = index;
    tutorialStepToShowIndex = 0;
    // Points into tutorialsSettings, so index must lie within that list and the list must not be
    // resized during a showing.
    currentShownTutorial = &tutorialsSettings[index];
    // On a first Show this hides the player's pieces without destroying them, as EndTutorial
    // switches the same objects on again. It runs before SpawnTetrimos so that it acts on the old
    // pieces and not on the new ones.
    DeactivateSpawnerTetrimos();
    SetGridConfiguration(currentShownTutorial->tutorialGridPiecesConfiguration);
    SpawnTetrimos(currentShownTutorial->tetrimoToSpawn);
    return currentShownTutorial;
}

// Moving on within a tutorial leaves the board and the pieces alone: only the cell marks, the
// sorting orders and the hand change. index must be an existing step, which
// OnTetrimoReleasedOverGrid ensures by testing for the last step first.
void TutorialManager::ShowTutorialStep(const TutorialSettings* tutorial, int index) {
    tutorialStepToShowIndex = index;
    currentShownTutorialStep = tutorial->tutorialSteps[index];
    SetIlluminatedGridPieces(currentShownTutorialStep);
    ObscureUnclickableSpawnPoints(currentShownTutorialStep);
    if (!tutorialhand) return;
    // A loop left waiting by a picked-up piece never resumes; stopping it frees it.
    StopCoroutine(handLoop);
    Vector2 start = currentShownTutorialStep.handStartPosition, end = currentShownTutorialStep.handEndPosition;
    handLoop = StartCoroutine(tutorialhand->MoveAndFade(Vector3(start.x, start.y, 0), Vector3(end.x, end.y, 0)));
}

void TutorialManager::SetGridConfiguration(const InspectorGrid& tutorialGridPiecesEnabled) {
    const std::vector<bool>& mask = tutorialGridPiecesEnabled.GetEnabledBools();
    std::vector<GridPieceConfiguration> configs;
    configs.reserve(mask.size());
    for (bool filled : mask) {
        // One draw per cell, filled or not, so every board of a tutorial looks different.
        Tetrimo* look = TetrimoSpawner::instance->GetRandomTetrimos(1)[0];
        GridPieceConfiguration config(",");
        config.SetActivationState(filled);
        config.SetTetrimoThatFillsName(look->name());
        configs.push_back(config);
    }
    Grid::instance->SetGridByConfiguration(configs);
}

void TutorialManager::SetIlluminatedGridPieces(const TutorialStep& step) {
    const std::vector<bool>& mask = step.fillableGridPieces.GetEnabledBools();
    std::vector<Ref<GridPiece>>& cells = Grid::instance->gridPieces;
    // Stops at the shorter list: with 90 mask entries and 100 cells, cells 90 to 99 keep the state
    // they had.
    for (size_t i = 0; i < mask.size() && i < cells.size(); ++i) {
        cells[i]->SetIlluminated(mask[i]);
        cells[i]->SetTutorialFillable(mask[i]);
    }
}

void TutorialManager::ObscureUnclickableSpawnPoints(const TutorialStep& tutorialStep) {
    // A shadow at order 10 gives 9; without a shadow the result is -1.
    int beneathShadow = (tutorialShadow ? tutorialShadow->SortingOrder() : 0) - 1;
    for (auto& point : TetrimoSpawner::instance->tetrimoSpawnPoints) {
        Tetrimo* piece = point->assignedTetrimo;
        if (!piece) continue;
        if (point.get() != tutorialStep.clickableSpawnPoint.get()) {
            point->SetSortingOrder(beneathShadow);
            piece->SetSortingOrder(beneathShadow);
        } else {
            // An earlier step may have pushed this point and its piece down, so both get their own
            // orders back.
            point->SetSortingOrder(point->originalSortingOrder);
            piece->SetSortingOrder(piece->originalSortingOrder);
        }
    }
}

void TutorialManager::SpawnTetrimos(const std::vector<Ref<Tetrimo>>& tetrimos) {
    TetrimoSpawner::instance->SpawnNewTetrimos(tetrimos, false);
}

void TutorialManager::DeactivateSpawnerTetrimos() {
    for (auto& piece : TetrimoSpawner::instance->spawnedTetrimos)
        if (piece) piece->gameObject()->SetActive(false);
}

Routine TutorialManager::OnTetrimoReleasedOverGrid() {
    // Done before the next step is shown, because ShowTutorialStep marks that step's cells as
    // fillable and turning them off afterwards would undo it.
    Grid::instance->TurnOffAllTutorialFillablePieces();
    if (!CurrentTutorialShownDoneAllSteps()) {
        ShowTutorialStep(currentShownTutorial, tutorialStepToShowIndex + 1);
        co_return;
    }
    Debug::Log("SHOWN ALL STEPS");
    // Both values are kept across the wait to recognise the showing. If showing 1 is skipped and
    // the tutorial opened again, showings becomes 2 and the comparison fails even though the flag
    // is true and the tutorial may be the same.
    int showing = showings;
    const TutorialSettings* completed = currentShownTutorial;
    co_await WaitForSeconds(kCompletionDelay);
    // Skipped during the wait (and perhaps shown again since): nothing is due any more.
    if (!isShowingTutorial || showing != showings || completed != currentShownTutorial) co_return;
    if (canvas) canvas->ActivateOnCompletedElements(true, currentShownTutorial);
}

// With three steps, index 1 gives false and index 2 gives true. The cast matters for an empty
// list: the limit becomes -1 and the answer true, where unsigned arithmetic would wrap to a huge
// number. No tutorial at all also counts as done.
bool TutorialManager::CurrentTutorialShownDoneAllSteps() const {
    if (!currentShownTutorial) return true;
    return tutorialStepToShowIndex >= (int)currentShownTutorial->tutorialSteps.size() - 1;
}

void TutorialManager::ShowNextTutorial() {
    // With three tutorials, index 1 leads on to 2, while index 2 fails the test and ends the
    // showing.
    if (tutorialToShowIndex < (int)tutorialsSettings.size() - 1) {
        TetrimoSpawner::instance->Reset(false);
        currentShownTutorial = InitializeTutorial(tutorialToShowIndex + 1);
        ShowTutorialStep(currentShownTutorial, 0);
    } else {
        EndTutorial();
    }
}

void TutorialManager::EndTutorial() {
    // A second end (two presses reaching here) would destroy the hand just given back.
    if (!isShowingTutorial) return;
    Grid::instance->SetGridByConfiguration(latestGridConfiguration);
    TetrimoSpawner* spawner = TetrimoSpawner::instance;
    // The tutorial's pieces are cleared before the loop refills the spawner; resetting afterwards
    // would hit the restored hand.
    spawner->Reset(false);
    // Pieces return by position, entry i to spawn point i. Null entries are written back too, so a
    // point that was empty when saved is empty again.
    for (size_t i = 0; i < latestTetrimoSpawnerConfiguration.size() && i < spawner->tetrimoSpawnPoints.size(); ++i) {
        Tetrimo* piece = latestTetrimoSpawnerConfiguration[i];
        if (piece) piece->gameObject()->SetActive(true);
        spawner->tetrimoSpawnPoints[i]->assignedTetrimo = piece;
        spawner->spawnedTetrimos[i] = piece;
    }
    if (Ads()) Ads()->showBanner();
    if (headsUpDisplayBehind) headsUpDisplayBehind(false);
    if (canvas) canvas->ActivateOnCompletedElements(false, nullptr);
    if (displayObjects) displayObjects->SetActive(false);
    isShowingTutorial = false;
    latestTetrimoSpawnerConfiguration.clear();
}

// Switches on the canvas's own object; the completion group inside it is handled separately by
// ActivateOnCompletedElements.
void TutorialManager::ShowTutorialCompletedCanvas() {
    if (canvas) canvas->gameObject()->SetActive(true);
}

// Any stored value other than 0 counts as completed.
bool TutorialManager::TutorialCompleted() const { return PrefsKeys::tutorialCompleted.Get() != 0; }

void TutorialManager::SetTutorialAsCompleted() { PrefsKeys::tutorialCompleted.Set(1); }
