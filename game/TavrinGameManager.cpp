#include "game/EndOfTurn.h"
#include "game/TavrinGameManager.h"

#include "audio/SoundsManager.h"
#include "board/BoardConfigurationError.h"
#include "board/Grid.h"
#include "runtime/core/Fields.h"
#include "runtime/core/Log.h"
#include "runtime/core/Math.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Application.h"
#include "runtime/core/Time.h"
#include "game/GameStateSerializer.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/GUIManager.h"
#include "screens/GameRequests.h"
#include "screens/InGameGUI.h"
#include "services/CAdMobManager.h"
#include "services/Leaderboard.h"
#include "services/RateManager.h"
#include "tutorial/TutorialManager.h"

REGISTER_COMPONENT(TavrinGameManager)

namespace {

// The pause between the last move and the end of the game's screens: after the
// board's last move, and after a declined continue (the panel has just gone).
constexpr float kGameOverWaitSeconds = 0.8f;
constexpr float kDeclinedContinueWaitSeconds = 0.4f;

InGameGUI* HeadsUpDisplay() { return GUIManager::instance->inGameGUI.get(); }

// The screens below the game reach it only through these.
bool AnswerTheScreens() {
    using State = TavrinGameManager::GameState;
    GameRequests::enterGameOver = [] {
        TavrinGameManager::instance->gameState = State::gameover;
        GameStateSerializer::SetHasToResumeGameState(false);
    };
    GameRequests::enterMenu = [] { TavrinGameManager::instance->gameState = State::menu; };
    GameRequests::isOver = [] { return TavrinGameManager::instance->gameState == State::gameover; };
    GameRequests::startAndResume = [] { TavrinGameManager::instance->StartAndResume(); };
    GameRequests::startFresh = [] {
        GameStateSerializer::SetHasToResumeGameState(false);
        TavrinGameManager::instance->StartGame(false, false);
    };
    GameRequests::declinedContinue = [] { return TavrinGameManager::instance->DontWatchVideoAndWantGameOver(0); };
    GameRequests::endAfterSecondChance = [] {
        TavrinGameManager* manager = TavrinGameManager::instance;
        manager->oneMoreChanceUsed = true;
        manager->StartCoroutine(manager->GameOver(0));
    };
    return true;
}
const bool kAnswersTheScreens = AnswerTheScreens();

void ShowScoreAtOnce(int score) {
    if (InGameGUI* hud = HeadsUpDisplay())
        if (hud->scoreText) hud->scoreText->scoreToShow = (float)score;
}

}  // namespace

void TavrinGameManager::Describe(Fields& f) {
    f("gameState", gameState);
    f("oneMoreChanceUsed", oneMoreChanceUsed);
}

void TavrinGameManager::Awake() {
    Application::SetTargetFrameRate(60);
    instance = this;
}

void TavrinGameManager::Start() { StartAndResume(); }

void TavrinGameManager::StartAndResume() {
    StartGame(false, false);
    ResumeGameState();
    // The broken-save recovery clears the flag and reloads: nothing to go on with.
    if (GameStateSerializer::HasToResumeGameState()) GoOnWithRestoredGame();
    TutorialManager::instance->ShowIfNeverAppeared();
}

void TavrinGameManager::StartGame(bool, bool) {
    PrefsKeys::playTimes.Set(Mathf::SaturatingAdd(PrefsKeys::playTimes.Get(), 1));
    ++gamesStartedHere;
    ResetGame(true, true);
    ScoreHandler* scores = ScoreHandler::instance;
    scores->score = 0;
    ShowScoreAtOnce(0);
    scores->incrementNumberOfGames();
    gameState = GameState::game;
    // A pending save is left for ResumeGameState; otherwise the fresh game is
    // what a restart of the application brings back.
    if (!GameStateSerializer::HasToResumeGameState()) {
        GameStateSerializer::SaveCurrentState(Grid::instance, TetrimoSpawner::instance, scores);
        GameStateSerializer::SetHasToResumeGameState(true);
    }
    GUIManager::instance->HideMainMenuGUI();
}

void TavrinGameManager::ResetGame(bool resetScore, bool resetOneMoreChance) {
    SoundsManager::instance->PlayGameStartSound();
    if (resetOneMoreChance) oneMoreChanceUsed = false;
    if (resetScore) ScoreHandler::instance->reset();
    TetrimoSpawner::instance->Reset(true);
    Grid::instance->ClearGrid();
    GUIManager::instance->HideGameOverGUI();
    GUIManager::instance->ShowInGameGUI();
}

void TavrinGameManager::ResumeGameState() {
    Grid* grid = Grid::instance;
    TetrimoSpawner* spawner = TetrimoSpawner::instance;
    try {
        // Every shape fault is found before anything is applied; the board's
        // own failures (a missing template) are caught the same way.
        std::string fault = GameStateSerializer::FindSavedGameFault(
            (int)grid->gridPieces.size(), (int)spawner->tetrimoSpawnPoints.size(), spawner->SpawnableTetrimoNames());
        if (!fault.empty()) throw BoardConfigurationError(fault);
        grid->SetGridByConfiguration(GameStateSerializer::LoadGridConfiguration());
        spawner->SetSpawnedTetrimosByConfiguration(
            GameStateSerializer::LoadSpawnerConfiguration(spawner->SpawnableTetrimoNames()));
        int score = GameStateSerializer::LoadLastScore();
        ScoreHandler::instance->score = score;
        ShowScoreAtOnce(score);
    } catch (const BoardConfigurationError&) {
        RecoverFromBrokenSave();
    }
}

// A restored game goes on as a move would leave it: an empty hand is dealt
// anew (the deal saves, then checks the board after its slide-in), and a
// position with no move takes the end-of-turn decision, the offer of a
// continue or the game over, instead of waiting with every piece dimmed.
void TavrinGameManager::GoOnWithRestoredGame() {
    TetrimoSpawner* spawner = TetrimoSpawner::instance;
    if (spawner->HasToSpawnNewTetrimos()) {
        spawner->StartCoroutine(spawner->TetrimoSpawnRoutine(true, true));
        return;
    }
    bool over = Grid::instance->IsGameOver();   // also dims the pieces that fit nowhere
    if (over) EndOfTurn::Decide(*this, true, 0);
}

void TavrinGameManager::RecoverFromBrokenSave() {
    Debug::Log("ERROR IN THE SAVED CONFIGURATION, RELOADING");
    GameStateSerializer::SetHasToResumeGameState(false);
    SceneManager::LoadScene(SceneManager::GetActiveSceneName());
}

int TavrinGameManager::BeginEndOfGame() {
    gameState = GameState::gameover;
    GameStateSerializer::SetHasToResumeGameState(false);
    return PrefsKeys::scoreBest.Get();
}

Routine TavrinGameManager::GameOver(float) { co_await EndOfGame(kGameOverWaitSeconds, true); }

Routine TavrinGameManager::DontWatchVideoAndWantGameOver(float) {
    co_await EndOfGame(kDeclinedContinueWaitSeconds, false);
}

Routine TavrinGameManager::EndOfGame(float waitSeconds, bool tellNoMoreMoves) {
    int best = BeginEndOfGame();
    int game = gamesStartedHere;
    co_await WaitForSeconds(waitSeconds);
    if (!StillTheGame(game)) co_return;
    SoundsManager::instance->PlayGameOverSound();
    if (tellNoMoreMoves) {
        InGameGUI* hud = HeadsUpDisplay();
        if (hud && hud->noMoreMovesPopup) {
            Coroutine shown = StartCoroutine(hud->noMoreMovesPopup->Show());
            co_await shown;
            if (!StillTheGame(game)) co_return;
        }
        hud = HeadsUpDisplay();
        if (hud && hud->noMoreMovesPopup) hud->noMoreMovesPopup->Hide();
    }
    co_await GameOverPopupAndOffers(game, best);
}

Routine TavrinGameManager::GameOverPopupAndOffers(int game, int best) {
    InGameGUI* hud = HeadsUpDisplay();
    if (hud && hud->gameOverPopup) {
        Coroutine shown = StartCoroutine(hud->gameOverPopup->Show());
        co_await shown;
        if (!StillTheGame(game)) co_return;
    }
    EndOfGameOffers();
    ReportNewBest(best);
}

void TavrinGameManager::EndOfGameOffers() {
    int score = ScoreHandler::instance->score;
    bool asksForReview =
        score >= 801 && PrefsKeys::isRated.Get() != 1 && PrefsKeys::playTimes.Get() >= 9;
    if (asksForReview) {
        if (RateManager::instance) RateManager::instance->ShowDoYouLikeGamePopup();
    } else if (CAdMobManager::s_oAdMobManager) {
        CAdMobManager::s_oAdMobManager->showInterstitial();
    }
}

void TavrinGameManager::ReportNewBest(int best) {
    int score = ScoreHandler::instance->score;
    if (score <= best) return;
    if (Leaderboard::instance) Leaderboard::instance->reportScore(score);
    PrefsKeys::scoreBest.Set(score);
}
