#pragma once
// CellLattice: finds the board cell nearest to a point without walking all
// cells. The release rule asks for the nearest cell of every block at every
// cell of the board when the game tests for moves left (up to 192 release
// tests per test), so a walk over all 64 cells per block is too slow.
//
//   Rebuild(cells, rows, columns)   learns the cells' positions; checks they form a regular grid
//   Nearest(point)                  index of the nearest cell, as a full walk would find it
//
// The answer is always the one of the plain rule: the first cell in list
// order whose float distance is smallest. On a regular grid only the 2 x 2
// cells made of the rounded row and column and their neighbours on the
// point's side can be nearest (any other cell is a whole pitch further), so
// those are walked in list order with the same comparison. If the cells do not form a regular grid, or the board has been
// moved since Rebuild, or the point is far from the board (where float
// distances to neighbouring cells round to ties), every cell is walked.
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class GridPiece;

class CellLattice {
public:
    void Rebuild(const std::vector<Ref<GridPiece>>& cells, int rows, int columns);
    int Nearest(Vector3 point, const std::vector<Ref<GridPiece>>& cells);
    // Between these, the board is known to stand still (only a piece moves),
    // so whether the cells are still in place is checked once, at the start.
    void BeginScan(const std::vector<Ref<GridPiece>>& cells);
    void EndScan();

private:
    int FullWalk(Vector3 point, const std::vector<Ref<GridPiece>>& cells) const;
    bool StillInPlace(const std::vector<Ref<GridPiece>>& cells) const;
    bool Near(Vector3 point) const;

    std::vector<Vector3> positions;   // world positions of the cells at Rebuild
    int rowCount = 0, columnCount = 0;
    Vector3 origin;                   // cell 0
    float pitchX = 0, pitchY = 0;     // from column to column, from row to row (negative: downward)
    Vector3 nearMin, nearMax;         // the box around the board where the neighbourhood is exact
    bool regular = false;
    int scanDepth = 0;
    bool inPlaceForScan = false;
};
