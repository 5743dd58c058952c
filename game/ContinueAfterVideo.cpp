/*
 * Plays the board on once a rewarded video has ended. Static initialisation hands Check to the
 * board as its hook; for a first reward Check clears lines, then calls GoOn, which decides between
 * play and game over, saves, and deals last. GoOn uses the spawner untested, relying on Check's
 * test.
 */
#include "game/ContinueAfterVideo.h"

#include "board/Grid.h"
#include "game/GameStateSerializer.h"
#include "game/TavrinGameManager.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PrefsKeys.h"
#include "runtime/core/Log.h"
#include "score/ScoreHandler.h"
#include "screens/GUIManager.h"
#include "tutorial/TutorialManager.h"

namespace {
// The pause before the end of the game when even the cleared board leaves no move.
constexpr float kGrantedContinueGameOverWait = 1.0f;

const bool kInstalled = (Grid::continueCheck = &ContinueAfterVideo::Check, true);
}  // namespace

void ContinueAfterVideo::Check(Grid& grid) {
    if (!TetrimoSpawner::instance) return;
    if (grid.watchAdsVideoFinish == 1 && grid.adsVideoWatchedTimes == 0) {
        grid.ClearContinueLines();
        GoOn(grid);
        if (GUIManager::instance) GUIManager::instance->hideWatchVideoToGoon(false);
        // Counted on the board and in the preferences, where EndOfTurn reads it: at 1 it offers no
        // further video.
        grid.adsVideoWatchedTimes += 1;
        PrefsKeys::adsVideoWatchedTimes.Set(grid.adsVideoWatchedTimes);
    }
    grid.ForgetContinueFlags();
}

void ContinueAfterVideo::GoOn(Grid& grid) {
    TetrimoSpawner* spawner = TetrimoSpawner::instance;
    // Judged on the board with its lines already cleared. When no piece fits but a deal is due,
    // the game is not over, since the new hand may fit.
    bool over = grid.IsGameOver() && !spawner->HasToSpawnNewTetrimos() && !TutorialManager::IsShowing();
    TavrinGameManager* manager = TavrinGameManager::instance;
    if (!over) {
        Debug::Log("GAME CAN CONTINUE");
        if (manager) manager->gameState = TavrinGameManager::GameState::game;
        GameStateSerializer::SetHasToResumeGameState(true);
    } else {
        Debug::Log("已经用了一次机会了，但是还是：--------------------GAME OVER");
        if (manager) grid.StartCoroutine(manager->GameOver(kGrantedContinueGameOverWait));
    }
    if (!TutorialManager::IsShowing()) GameStateSerializer::SaveCurrentState(&grid, spawner, ScoreHandler::instance);
    if (!TutorialManager::IsShowing() && spawner->HasToSpawnNewTetrimos())
        grid.StartCoroutine(spawner->TetrimoSpawnRoutine(true, true));
    if (allowPicking) allowPicking();
    grid.refreshShaders();
}
