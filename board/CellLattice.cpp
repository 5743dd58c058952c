#include "board/CellLattice.h"

#include <cmath>

#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"

namespace {
// Cells closer to their lattice point than this count as a regular grid.
constexpr float kLatticeTolerance = 1e-4f;
// How far from the board (in cell pitches) the neighbourhood lookup is used.
constexpr float kNearMarginInPitches = 64.0f;

// The squared distance as Vector3::Distance forms it before its square root.
float SquaredDistance(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

void CellLattice::Rebuild(const std::vector<Ref<GridPiece>>& cells, int rows, int columns) {
    positions.clear();
    for (auto& cell : cells) positions.push_back(cell->transform()->position());
    rowCount = rows;
    columnCount = columns;
    regular = false;
    if (rows < 1 || columns < 1 || (int)positions.size() != rows * columns) return;
    origin = positions[0];
    pitchX = columns > 1 ? positions[1].x - origin.x : 0;
    pitchY = rows > 1 ? positions[columns].y - origin.y : 0;
    if ((columns > 1 && pitchX <= 0) || (rows > 1 && pitchY >= 0)) return;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Vector3 expected{origin.x + c * pitchX, origin.y + r * pitchY, origin.z};
            Vector3 p = positions[r * columns + c];
            if (std::fabs(p.x - expected.x) > kLatticeTolerance || std::fabs(p.y - expected.y) > kLatticeTolerance ||
                p.z != origin.z)
                return;
        }
    // Far from the board, float distances to neighbouring columns round to
    // the same value and the first cell in list order wins the tie, which
    // may lie outside the neighbourhood: there only the full walk is exact.
    float pitch = std::fmax(std::fabs(pitchX), std::fabs(pitchY));
    float margin = kNearMarginInPitches * (pitch > 0 ? pitch : 1.0f);
    nearMin = {origin.x - margin, origin.y + (rows - 1) * pitchY - margin, origin.z - margin};
    nearMax = {origin.x + (columns - 1) * pitchX + margin, origin.y + margin, origin.z + margin};
    regular = true;
}

void CellLattice::BeginScan(const std::vector<Ref<GridPiece>>& cells) {
    if (scanDepth++ == 0) inPlaceForScan = StillInPlace(cells);
}

void CellLattice::EndScan() {
    if (scanDepth > 0) --scanDepth;
}

bool CellLattice::StillInPlace(const std::vector<Ref<GridPiece>>& cells) const {
    if (cells.size() != positions.size() || cells.empty()) return false;
    return cells.front()->transform()->position() == positions.front() &&
           cells.back()->transform()->position() == positions.back();
}

bool CellLattice::Near(Vector3 point) const {
    return point.x > nearMin.x && point.x < nearMax.x && point.y > nearMin.y && point.y < nearMax.y &&
           point.z > nearMin.z && point.z < nearMax.z;
}

int CellLattice::FullWalk(Vector3 point, const std::vector<Ref<GridPiece>>& cells) const {
    int best = 0;
    float bestDistance = Vector3::Distance(cells[0]->transform()->position(), point);
    for (int i = 0; i < (int)cells.size(); ++i) {
        float d = Vector3::Distance(cells[i]->transform()->position(), point);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

int CellLattice::Nearest(Vector3 point, const std::vector<Ref<GridPiece>>& cells) {
    if (cells.empty()) return -1;
    bool inPlace = scanDepth > 0 ? inPlaceForScan : StillInPlace(cells);
    if (!regular || !inPlace || !Near(point)) return FullWalk(point, cells);
    // Per axis, the cell at the rounded index and its neighbour on the
    // point's side are the only ones that can share the smallest distance;
    // the neighbour on the other side is more than a pitch further.
    auto span = [](float offset, float pitch, int count, int& first, int& last) {
        first = last = 0;
        if (count == 1 || pitch == 0) return;
        float u = offset / pitch;
        float rounded = std::floor(u + 0.5f);
        int index = rounded < 0 ? 0 : (rounded > count - 1 ? count - 1 : (int)rounded);
        int side = u > (float)index ? 1 : (u < (float)index ? -1 : 0);
        int other = index + side < 0 || index + side > count - 1 ? index : index + side;
        first = index < other ? index : other;
        last = index < other ? other : index;
    };
    int rFirst, rLast, cFirst, cLast;
    span(point.y - origin.y, pitchY, rowCount, rFirst, rLast);
    span(point.x - origin.x, pitchX, columnCount, cFirst, cLast);
    // The walk over all cells starts with cell 0 as the best; a nearer cell
    // must be strictly nearer. Walking these cells in list order with the
    // same comparison gives the same cell, since only they can hold the
    // smallest distance. The fit test asks this about a thousand times, so a
    // square root is taken only for a smaller squared distance (a fifth of
    // the test's time): the root is monotonic, so a squared distance that is
    // not smaller can never give a strictly smaller distance, while a smaller
    // one may still round to an equal distance (a tie, which the earlier cell keeps).
    int best = rFirst * columnCount + cFirst;
    float bestSquared = SquaredDistance(positions[best], point);
    float bestDistance = std::sqrt(bestSquared);
    for (int r = rFirst; r <= rLast; ++r)
        for (int c = cFirst; c <= cLast; ++c) {
            int i = r * columnCount + c;
            float squared = SquaredDistance(positions[i], point);
            if (squared >= bestSquared) continue;
            float d = std::sqrt(squared);
            if (d < bestDistance) {
                bestSquared = squared;
                bestDistance = d;
                best = i;
            }
        }
    return best;
}
