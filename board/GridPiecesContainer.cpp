/*
 * Averages the board cells' positions in the container's own space and shifts the container back
 * by that mean; with no cells the mean is zero and nothing moves.
 */
#include "board/GridPiecesContainer.h"

#include "board/Grid.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"

REGISTER_COMPONENT(GridPiecesContainer)

Vector3 GridPiecesContainer::GetCenterPosition() const {
    const auto& cells = Grid::instance->gridPieces;
    if (cells.empty()) return Vector3::zero();
    Vector3 sum;
    for (auto& cell : cells) sum += transform()->InverseTransformPoint(cell->transform()->position());
    return sum / (float)cells.size();
}

void GridPiecesContainer::MoveToCenter() { transform()->localPosition -= GetCenterPosition(); }
