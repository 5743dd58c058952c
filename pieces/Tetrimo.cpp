// A piece: its shape, the release rule, the placement and the fit test.
#include "pieces/Tetrimo.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "board/PieceFitTable.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/ThreadOwn.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "score/ScoreHandler.h"
#include "runtime/physics/Collider2D.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"

REGISTER_COMPONENT(Tetrimo)

namespace {
// The area is compared in double precision: the bounds are doubles and the
// block positions floats widened to double, so a block at the float nearest
// to 2.45 (2.4500000476837158) is already outside.
bool InReleaseArea(const Grid& grid, Vector3 p) {
    double x = p.x, y = p.y;
    return !(x < grid.releaseAreaMinX || x > grid.releaseAreaMaxX || y < grid.releaseAreaMinY ||
             y > grid.releaseAreaMaxY);
}

// A cell takes a block when it is empty and, during the tutorial, one the lesson lets the player fill.
bool CellTakesBlock(const GridPiece& cell, bool tutorial) {
    return !cell.isFilled && (!tutorial || cell.isTutorialFillable);
}
}  // namespace

void Tetrimo::Describe(Fields& f) {
    f("weight", weight);
    f("color", color);
    f("dragCatchUpTime", dragCatchUpTime);
    f("dragLiftAboveFinger", dragLiftAboveFinger);
    f("tetrimoPieces", tetrimoPieces);
    f("originalScale", originalScale);
    f("originalPos", originalPos);
    f("originalSpawnPos", originalSpawnPos);
    f("isBeingDragged", isBeingDragged);
    f("assignedSpawnPoint", assignedSpawnPoint);
    f("originalSortingOrder", originalSortingOrder);
}

void Tetrimo::Awake() {
    std::vector<TetrimoPiece*> blocks = GetChildTetrimoPieces();
    tetrimoPieces.assign(blocks.begin(), blocks.end());
    if (tetrimoPieces.empty()) return;   // the piece generator collects the blocks itself
    originalSortingOrder = SortingOrder();
    originalScale = transform()->localScale;
    originalPos = transform()->localPosition;
    tmpPos = Vector3::zero();
    std::vector<Transform*> targets = BlockTransforms();
    _minAndMaxPoints = GetMinAndMaxPoints(targets);
    _centroid = FindCentroid(targets);
}

int Tetrimo::SortingOrder() const { return tetrimoPieces.empty() ? 0 : tetrimoPieces[0]->SortingOrder(); }

void Tetrimo::SetSortingOrder(int value) {
    for (auto& block : tetrimoPieces) block->SetSortingOrder(value);
}

std::vector<TetrimoPiece*> Tetrimo::GetChildTetrimoPieces() const { return GetComponentsInChildren<TetrimoPiece>(); }

std::vector<Transform*> Tetrimo::BlockTransforms() const {
    std::vector<Transform*> targets;
    for (auto& block : tetrimoPieces) targets.push_back(block->transform());
    return targets;
}

std::array<Vector3, 2> Tetrimo::GetMinAndMaxPoints(const std::vector<Transform*>& targets) const {
    Vector3 min = targets[0]->position(), max = min;
    for (size_t i = 1; i < targets.size(); ++i) {
        Vector3 p = targets[i]->position();
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.z < min.z) min.z = p.z;
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
        if (p.z > max.z) max.z = p.z;
    }
    return {min, max};
}

Vector3 Tetrimo::FindCentroid(const std::vector<Transform*>& targets) const {
    auto [min, max] = GetMinAndMaxPoints(targets);
    return min + (max - min) * 0.5f;
}

void Tetrimo::GenerateCollider() {
    auto [min, max] = GetMinAndMaxPoints(BlockTransforms());
    Vector2 block = tetrimoPieces[0]->GetColliderSize();
    auto* box = gameObject()->AddComponent<BoxCollider2D>();
    box->offset = Vector2();
    box->size = {max.x - min.x + block.x, max.y - min.y + block.y};
}

void Tetrimo::MoveTetrimoPiecesToCenter() {
    Vector3 centre = FindCentroid(BlockTransforms());
    for (auto& block : tetrimoPieces) block->transform()->SetPosition(block->transform()->position() - centre);
}

bool Tetrimo::CanBeReleasedOverGrid() {
    for (auto& block : tetrimoPieces) block->SetNearestGridPiece();
    const Grid& grid = *Grid::instance;
    for (auto& block : tetrimoPieces)
        if (!InReleaseArea(grid, block->transform()->position())) return false;
    bool tutorial = UnderTutorial();
    for (auto& block : tetrimoPieces)
        if (!CellTakesBlock(*block->lastNearestGridPiece, tutorial)) return false;
    return !TetrimoPiecesShareSameNearestPiece();
}

bool Tetrimo::TetrimoPiecesShareSameNearestPiece() const {
    for (size_t i = 0; i < tetrimoPieces.size(); ++i)
        for (size_t j = i + 1; j < tetrimoPieces.size(); ++j)
            if (tetrimoPieces[i]->lastNearestGridPiece.get() == tetrimoPieces[j]->lastNearestGridPiece.get())
                return true;
    return false;
}

void Tetrimo::FillNearestGridPieces() {
    for (auto& block : tetrimoPieces) {
        GridPiece* cell = block->lastNearestGridPiece;
        cell->SetFilled(true);
        cell->SetTetrimoThatFillsMe(this);
    }
}

void Tetrimo::PlaceOverGrid() {
    FillNearestGridPieces();
    if (!UnderTutorial() && ScoreHandler::instance) ScoreHandler::instance->increaseScore((int)tetrimoPieces.size());
    if (!tetrimoPieces.empty()) {
        Vector3 first = tetrimoPieces[0]->transform()->position();
        PrefsKeys::lastDropX.Set(first.x);
        PrefsKeys::lastDropY.Set(first.y);
    }
    // Last: the hand, the spawn point and the input handler see the piece gone at once.
    DestroyImmediate(gameObject());
}

void Tetrimo::showShaders() {
    bool accepted = CanBeReleasedOverGrid();
    Grid::instance->refreshShaders();
    if (!accepted) return;
    for (auto& block : tetrimoPieces) {
        GridPiece* cell = block->lastNearestGridPiece;
        cell->SetShader(true);
        cell->fillShader(this);
    }
}

bool Tetrimo::WouldBeReleasedOverGrid() const {
    // The release rule's answer without its side effect, stopping at the
    // first block that refuses: every condition of the rule must hold for
    // every block, so the order in which they are checked does not matter.
    const Grid& grid = *Grid::instance;
    bool tutorial = UnderTutorial();
    size_t count = tetrimoPieces.size();
    GridPiece* small[kMaxBlocksOnStack];
    std::vector<GridPiece*> large;
    GridPiece** taken = small;
    if (count > kMaxBlocksOnStack) {
        large.resize(count);
        taken = large.data();
    }
    for (size_t i = 0; i < count; ++i) {
        Vector3 p = tetrimoPieces[i]->transform()->position();
        if (!InReleaseArea(grid, p)) return false;
        GridPiece* cell = Grid::instance->NearestGridPiece(p);
        if (!CellTakesBlock(*cell, tutorial)) return false;
        for (size_t j = 0; j < i; ++j)
            if (taken[j] == cell) return false;
        taken[i] = cell;
    }
    return true;
}

bool Tetrimo::CanFitInGridByFullScan() {
    Transform* root = transform();
    Vector3 keptScale = root->localScale;
    Vector3 keptPosition = root->position();
    bool fits = false;
    Grid& grid = *Grid::instance;
    const auto& cells = grid.gridPieces;
    grid.BeginNearestCellScan();   // only this piece moves until the scan ends
    for (auto& cell : cells) {
        PutReferenceBlockOn(cell->transform()->position());
        // Up to 64 tries per piece: each asks the quick question, and only the
        // position the scan ends on (the first fit, or the last cell) gets the
        // full release test, which leaves every block's nearest cell exactly
        // as trying the full test everywhere would.
        bool last = &cell == &cells.back();
        if (last || WouldBeReleasedOverGrid()) {
            fits = CanBeReleasedOverGrid();
            if (fits) break;
        }
    }
    grid.EndNearestCellScan();
    root->SetPosition(keptPosition);
    root->localScale = keptScale;
    return fits;
}

void Tetrimo::PutReferenceBlockOn(Vector3 cellPosition) {
    Transform* root = transform();
    root->localScale = originalScale;
    root->SetPosition(cellPosition);
    if (tetrimoPieces.empty()) return;
    // Shift so that the reference block, not the root, lies on the cell.
    Vector3 p = root->position(), reference = tetrimoPieces[0]->transform()->position();
    root->SetPosition({p.x + (p.x - reference.x), p.y + (p.y - reference.y), p.z});
}

bool Tetrimo::CanFitInGrid() {
    Grid& grid = *Grid::instance;
    PieceFitTable* table = grid.FitTableForTheseCells();
    PieceFitTable::KeyBuilder& key = ThreadOwn<PieceFitTable::KeyBuilder, struct FitKeyTag>::Get();   // ThreadOwn.h says why
    if (!table || tetrimoPieces.empty() || !FitKey(key)) return CanFitInGridByFullScan();
    const PieceFitTable::Landings* landings = table->Find(key.Floats(), fitTableHint);
    if (!landings) landings = &WorkOutLandings(table->Add(key.Floats(), fitTableHint));
    int fit = landings->FirstFit(grid.CellsThatTakeNoBlock(UnderTutorial()));
    // The full scan leaves every block's nearest cell where its last full
    // release test put them: the first fit, or the last cell.
    int settled = fit >= 0 ? fit : (int)grid.gridPieces.size() - 1;
    for (size_t i = 0; i < tetrimoPieces.size(); ++i) {
        TetrimoPiece& block = *tetrimoPieces[i];
        GridPiece* cell = grid.gridPieces[landings->BlockCell(settled, (int)i)].get();
        if (block.lastNearestGridPiece.get() != cell) block.lastNearestGridPiece = cell;
    }
    // The scan's way back: the root goes through its world position once.
    Transform* root = transform();
    root->SetPosition(root->position());
    return fit >= 0;
}

bool Tetrimo::FitKey(PieceFitTable::KeyBuilder& key) const {
    // Everything the trial positions of the blocks are computed from: the
    // root's ancestors, the root's rotation and full scale, and each block's
    // chain up to the root. The root's own position is overwritten by the trial.
    key.Clear();
    const Transform* root = transform();
    key.Add((float)tetrimoPieces.size());
    for (const Transform* t = root->parent(); t; t = t->parent()) key.AddLocal(*t);
    for (float v : {root->localRotation, originalScale.x, originalScale.y, originalScale.z}) key.Add(v);
    for (auto& block : tetrimoPieces) {
        size_t countAt = key.size();
        key.Add(0);
        const Transform* t = block->gameObject()->transform();
        for (; t && t != root; t = t->parent()) {
            key.AddLocal(*t);
            key[countAt] += 1;
        }
        if (!t) return false;
    }
    return true;
}

const PieceFitTable::Landings& Tetrimo::WorkOutLandings(PieceFitTable::Landings& out) {
    // The full scan's own steps at every cell, recording where each block lands.
    Transform* root = transform();
    Vector3 keptScale = root->localScale;
    Vector3 keptPosition = root->position();
    Grid& grid = *Grid::instance;
    const auto& cells = grid.gridPieces;
    int count = (int)tetrimoPieces.size();
    out.blockCount = count;
    out.allowed = 0;
    out.covered.assign(cells.size(), 0);
    out.blockCells.assign(cells.size() * count, 0);
    grid.BeginNearestCellScan();
    for (size_t trial = 0; trial < cells.size(); ++trial) {
        PutReferenceBlockOn(cells[trial]->transform()->position());
        bool allowed = true;
        uint64_t covered = 0;
        for (int i = 0; i < count; ++i) {
            Vector3 p = tetrimoPieces[i]->transform()->position();
            int cell = grid.NearestGridPieceIndex(p);
            out.blockCells[trial * count + i] = (uint8_t)cell;
            uint64_t bit = uint64_t{1} << cell;
            if (!InReleaseArea(grid, p) || (covered & bit)) allowed = false;
            covered |= bit;
        }
        out.covered[trial] = covered;
        if (allowed) out.allowed |= uint64_t{1} << trial;
    }
    grid.EndNearestCellScan();
    root->SetPosition(keptPosition);
    root->localScale = keptScale;
    return out;
}
