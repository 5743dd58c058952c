#pragma once
// GameTest: the real Game scene, headless, on in-memory preferences and the
// scripted platform facilities. Touches go through Input like a player's.
// The preferences start with "TUTORIALCOMPLETED" 1, so a launch goes straight
// to the game as for a returning player (the tutorial's own tests delete it).
//
//   Launch()                        loads the Game scene (its Awake and Start run in the next frame)
//   Relaunch()                      the application started again on the same preferences
//   SaveGame(board, hand, score)    a pending saved game, as the game writes it
//   BoardText(filledCells, name)    an 8 x 8 board text with the given cells filled by `name`
//   PieceAt(point) / CellAt(row, col) / SpawnPoint(point)
//   DragPieceToCell(point, row, col)   drags so the piece's reference block ends over the cell,
//                                      lifts the finger and runs the release frame
//   ScreenOf(world)
//   Checkerboard()                  every other cell, (0, 0) included: a single block fits
//                                   anywhere free, a 3 x 3 square nowhere
//   LaunchIntoLastMove()            a saved checkerboard whose only move, the single block into
//                                   (0, 1), leaves no move; the saved score is 30
//   PlayTheLastMove()               makes that move
//   ReportedScores()                scores posted to the leaderboard so far
//   ReviewDialogs()                 review dialogs ("Dear Friend!") shown so far
//   SoundSources(clip)              the clip's sources playing now (each play gets its own)
#include <string>
#include <vector>

#include "../support/RuntimeFixture.h"
#include "runtime/core/Math.h"

class GridPiece;
class Tetrimo;
class TetrimoSpawnPoint;

class GameTest : public RuntimeFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void Launch();
    void Relaunch();
    static void SaveGame(const std::string& board, const std::string& hand, int score);
    static std::string BoardText(const std::vector<std::pair<int, int>>& filledCells, const std::string& name);
    static std::string EmptyBoardText();

    static TetrimoSpawnPoint* SpawnPoint(int point);
    static Tetrimo* PieceAt(int point);
    static GridPiece* CellAt(int row, int col);
    static Vector2 ScreenOf(Vector3 world);
    void DragPieceToCell(int point, int row, int col);
    void DragPieceTo(int point, Vector3 block0Target);
    static int AdsCalls(const std::string& call);

    static std::vector<std::pair<int, int>> Checkerboard();
    void LaunchIntoLastMove();
    void PlayTheLastMove();
    static int ReportedScores();
    static int ReviewDialogs();
    static int SoundSources(const std::string& clip);
};
