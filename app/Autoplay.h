#pragma once
// Autoplay: plays whole games through the real input path, for reliability
// runs and benchmarks (`blockpuzzle --headless --autoplay GAMES`).
//
//   Autoplay(games)   plays that many games to their end
//   BeforeFrame()     called by the headless loop before every Engine::RunFrame
//   Done()            every game has ended (and its end-of-game sequence has run)
//   ResultJson()      one line: {"games":..,"moves":..,"refusedDrops":..,"linesCleared":..,
//                                "bestScore":..,"frames":..,"brokenInvariants":[...]}
//
// A move is a press of finger 0 on a waiting piece, a few moves while the
// piece catches up with the finger, then a release over a target picked from
// the board: most of the time a position where the piece fits, sometimes one
// the rules must refuse (over a filled cell, hanging off the board, above it).
// `moves` counts every release, `refusedDrops` the refused ones.
//
// The player keeps its own model of the board (which cells are filled, and
// which lines a drop completes) and, after every move, checks the game
// against it and against the saved game:
//   - the drop was accepted exactly when the model says it fits;
//   - the board is the model's board, and every filled cell names a template;
//   - the saved board text parses back to the board, the saved hand names the
//     pieces present, the saved score is the score;
//   - the score is the placement points plus 10 per cleared line;
//   - a game over leaves no piece that fits.
// A game over is followed, once its end-of-game sequence has run, by a new
// game started as the restart button starts one.
#include <random>
#include <string>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class Tetrimo;

class Autoplay {
public:
    explicit Autoplay(int games);
    void BeforeFrame();
    bool Done() const;
    std::string ResultJson() const;

    // A cell of the board, by row (0 at the top) and column (0 at the left).
    struct Cell {
        int row = 0, col = 0;
        bool operator==(const Cell&) const = default;
    };

private:
    enum class Phase { WaitForPlay, Drag, Release, Judge, WaitForEnd, Finished };

    // The move being played.
    struct Plan {
        Ref<Tetrimo> piece;
        Vector3 block0Target;             // where the piece's reference block is to land
        bool expectAccepted = false;      // what the rules must answer
        std::vector<char> boardAfter;     // the model's board after the move, if accepted
        int points = 0;                   // placement points plus line points, if accepted
        int lines = 0;
        std::string description;
        Vector2 pressPixels, fingerPixels;
        int dragFrames = 0;
    };

    void WaitForPlay();
    bool PlanMove();
    void Press();
    void Drag();
    void Aim();
    void Judge();
    void OnGameOver();
    void WaitForEnd();
    void Restart();
    void CheckInvariants();
    void Broken(const std::string& what);

    int gamesWanted;
    int games = 0;
    long moves = 0;
    long refusedDrops = 0;
    long linesCleared = 0;
    int bestScore = 0;
    long frames = 0;
    std::vector<std::string> brokenInvariants;

    Phase phase = Phase::WaitForPlay;
    Plan plan;
    bool scoreBaselineTaken = false;
    int expectedScore = 0;
    int stalledFrames = 0;
    int endFrames = 0;
    size_t interstitialsBefore = 0;
    int movesInGame = 0;
    std::mt19937_64 rng;
};
