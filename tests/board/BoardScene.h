#pragma once
// A board and a spawner as the game scene lays them out (docs/board-scene-fragment.json),
// with a main camera, the score keeper and the real piece templates.
#include <string>
#include <vector>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawner.h"
#include "../support/RuntimeFixture.h"

class ScoreHandler;

class BoardScene : public RuntimeFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Grid& grid() { return *Grid::instance; }
    TetrimoSpawner& spawner() { return *TetrimoSpawner::instance; }
    GridPiece& cell(int row, int column) { return *grid().rows[row].gridPieces[column]; }
    int score() const;

    static Tetrimo* Template(const std::string& name);
    // Deals the named templates to the spawn points, without animation.
    std::vector<Tetrimo*> Deal(const std::vector<std::string>& names);
    // Fills every cell whose row-major index is not in `keepEmpty`.
    void FillAllBut(const std::vector<int>& keepEmpty);
    // Fills a whole row or column of the board.
    void FillRow(int r);
    void FillColumn(int c);
    // Puts a full-size piece so that its block 0 lies on the given point.
    static void PutBlock0At(Tetrimo* piece, Vector3 world);
};
