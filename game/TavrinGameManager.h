#pragma once
// TavrinGameManager: the game state and the sequences that change it.
//
// Starting and restoring
//   StartGame(resetScore, resetOneMoreChance)   a new game: counters raised, new hand, empty board,
//                                               score 0, state game, saved unless a save is pending
//   ResetGame(resetScore, resetOneMoreChance)   start sound, hand and board emptied, playing screens
//   ResumeGameState()                           the saved board, hand and score over the running game;
//                                               a broken save logs, clears the resume flag, reloads
//   StartAndResume()                            StartGame, ResumeGameState, then the restored game goes
//                                               on (an empty hand dealt anew; no move left: the end-of-turn
//                                               decision) and the tutorial's first-time check, in that order
// End of a game (frame routines; the caller starts them on its own component)
//   GameOver(delay)                             kGameOverWaitSeconds, no-more-moves popup, game-over
//                                               popup, rate or interstitial, leaderboard report of a new best
//   DontWatchVideoAndWantGameOver(delay)        the same after a declined continue: kDeclinedContinueWaitSeconds,
//                                               no no-more-moves popup (TavrinGameManager.cpp)
// Neither routine uses its delay; the waits are fixed. Each belongs to the game
// it ended: once a new game starts, it stops at its next step.
//
// Scene start and the main menu's Play run StartAndResume. The ads manager's
// scene start comes first (its execution order is lower).
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class TavrinGameManager : public Component {
    COMPONENT(TavrinGameManager)
public:
    enum class GameState { menu = 0, game = 1, gameover = 2, shop = 3 };

    static inline Ref<TavrinGameManager> instance;
    GameState gameState = GameState::menu;
    bool oneMoreChanceUsed = false;   // set by the one-more-chance screen; nothing reads it

    void StartGame(bool resetScore, bool resetOneMoreChance);
    void ResetGame(bool resetScore, bool resetOneMoreChance);
    void ResumeGameState();
    void StartAndResume();
    Routine GameOver(float delay);
    Routine DontWatchVideoAndWantGameOver(float delay);

    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;

private:
    // Steps shared by the two end-of-game routines.
    int BeginEndOfGame();
    // The one sequence behind GameOver and DontWatchVideoAndWantGameOver.
    Routine EndOfGame(float waitSeconds, bool tellNoMoreMoves);
    Routine GameOverPopupAndOffers(int game, int best);
    bool StillTheGame(int game) const { return game == gamesStartedHere; }
    void EndOfGameOffers();
    void ReportNewBest(int best);
    void RecoverFromBrokenSave();
    void GoOnWithRestoredGame();

    // Rises with every StartGame. The end-of-game routines run on whichever
    // component found the end (the input handler, the board, the spawner, the
    // screen manager), so they cannot all be stopped from here; instead each
    // remembers the game it ends and gives up when that game is gone.
    int gamesStartedHere = 0;
};
