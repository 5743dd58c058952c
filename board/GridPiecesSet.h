#pragma once
// GridPiecesSet: one row or one column of the board (a plain record).
//
//   GridPiecesSet(count, setType)   `count` empty slots, filled by Grid::GenerateRow
//   AllPiecesFilled()               every cell filled (true for a line without cells)
//   Clean()                         empties every cell, in index order
//
// For a row, gridPieces[i] is the cell of column i; for a column, of row i.
#include <vector>

#include "board/GridPiece.h"
#include "runtime/core/Ref.h"

class GridPiecesSet {
public:
    enum Type : int { column = 0, row = 1 };

    Type setType = row;
    std::vector<Ref<GridPiece>> gridPieces;

    GridPiecesSet() = default;
    GridPiecesSet(int count, Type type) : setType(type), gridPieces(count) {}

    bool AllPiecesFilled() const {
        for (auto& cell : gridPieces)
            if (!cell->isFilled) return false;
        return true;
    }

    void Clean() {
        for (auto& cell : gridPieces) cell->SetFilled(false);
    }
};
