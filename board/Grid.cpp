// The board's cells, its snapshots and the clearing of full lines.
#include "board/Grid.h"

#include <cstring>
#include <limits>
#include <string>

#include "audio/SoundsManager.h"
#include "board/BoardAdFlags.h"
#include "board/GridPiece.h"
#include "board/GridPiecesContainer.h"
#include "board/MissingTemplateError.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/ThreadOwn.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "score/ScoreHandler.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/SpriteRenderer.h"

REGISTER_COMPONENT(Grid)

namespace {
constexpr int kPointsPerLine = 10;
const char* const kPieceType = "Tetrimo";   // the component of a piece template

// Frame-routine flags are atomics; the scene file and the dump see plain ints.
void DescribeFlag(Fields& f, const char* name, std::atomic<int>& flag) {
    int value = flag.load();
    f(name, value);
    flag.store(value);
}
}  // namespace

void Grid::Describe(Fields& f) {
    // The continue clears rows and columns up to index 7; beyond 64 the board
    // no longer fits a screen.
    f("rowsCount", rowsCount, InRange{8, 64});
    f("columnsCount", columnsCount, InRange{8, 64});
    f("distanceBetweenGroundPieces", distanceBetweenGroundPieces, InRange{0.001, 100});
    f("gridPiece", gridPiece, Required{});
    f("gridPiecesContainer", gridPiecesContainer);
    f("releaseAreaMinX", releaseAreaMinX);
    f("releaseAreaMaxX", releaseAreaMaxX);
    f("releaseAreaMinY", releaseAreaMinY);
    f("releaseAreaMaxY", releaseAreaMaxY);
    f("animTime", animTime);
    f("burstResource", burstResource);
    f("scorePopupResource", scorePopupResource);
    f("praiseResource", praiseResource);
    DescribeFlag(f, "tryToExecuteClearBlock", tryToExecuteClearBlock);
    DescribeFlag(f, "watchAdsVideoFinish", watchAdsVideoFinish);
    f("adsVideoWatchedTimes", adsVideoWatchedTimes);
}

void Grid::Awake() {
    instance = this;
    // Replaces whatever the settings gave for this field. It must be found before GenerateGrid,
    // which parents the cells to it.
    gridPiecesContainer = GetComponentInChildren<GridPiecesContainer>();
    if (!gridPiecesContainer) FailSetting("no child with a GridPiecesContainer to hold the cells");
    GenerateGrid();
    tryToExecuteClearBlock = PrefsKeys::tryToExecuteClearBlock.Get();
    watchAdsVideoFinish = PrefsKeys::watchAdsVideoFinish.Get();
    adsVideoWatchedTimes = PrefsKeys::adsVideoWatchedTimes.Get();
    // Attached after the stored flags are loaded: the other way round, a flag raised by the SDK
    // thread in between could be overwritten with the stored value.
    BoardAdFlags::Attach(*this);
    // The clear effects load with the board: read from disk at the first
    // clear, they would make that frame overrun its budget.
    for (const std::string* effect : {&burstResource, &scorePopupResource, &praiseResource})
        Resources::Load<GameObject>(*effect);
}

void Grid::OnDestroy() { BoardAdFlags::Detach(*this); }

void Grid::GenerateGrid() {
    // Both lists get their full size first, because GenerateRow writes each cell into its row and
    // its column by index. A row holds columnsCount cells, a column rowsCount.
    rows.assign(rowsCount, GridPiecesSet(columnsCount, GridPiecesSet::row));
    columns.assign(columnsCount, GridPiecesSet(rowsCount, GridPiecesSet::column));
    gridPieces.clear();
    for (int r = 0; r < rowsCount; ++r) GenerateRow(r);
    gridPiecesContainer->MoveToCenter();
    // Rebuild records world positions, so it follows the centring. If the cells moved after it,
    // Nearest would no longer find them in place and would walk the whole board at each lookup.
    lattice.Rebuild(gridPieces, rowsCount, columnsCount);
}

void Grid::GenerateRow(int rowsIndex) {
    for (int c = 0; c < columnsCount; ++c) {
        GameObject* copy = Instantiate(gridPiece->gameObject());
        copy->transform()->SetParent(gridPiecesContainer->transform(), true);
        // The template may be kept inactive in the scene so that it is never
        // drawn or hit itself; its copies are cells and take part in play.
        if (!copy->activeSelf()) copy->SetActive(true);
        GridPiece* cell = copy->GetComponent<GridPiece>();
        float z = copy->transform()->position().z;
        float w = cell->GetWidth(), h = cell->GetHeight(), d = distanceBetweenGroundPieces;
        // The pitch is half a cell's size plus the gap: with a width and height of 1 and a gap of
        // 0.1 it is 0.6, so row 1, column 2 lies at (1.2, -0.6) before centring. Rows go downward,
        // and CellLattice needs that sign: with a pitch that is not negative between rows it does
        // not treat the board as regular.
        copy->transform()->SetPosition({c * (0.5f * w + d), -rowsIndex * (0.5f * h + d), z});
        copy->name = " piece_row_" + std::to_string(rowsIndex) + " piece_col_" + std::to_string(c);
        rows[rowsIndex].gridPieces[c] = cell;
        columns[c].gridPieces[rowsIndex] = cell;
        // Appending row by row gives index row * columnsCount + column, the order that the
        // lattice, the snapshots and the cell masks share.
        gridPieces.push_back(cell);
    }
}

void Grid::ClearGrid() {
    for (auto& cell : gridPieces) cell->SetFilled(false);
}

void Grid::refreshShaders() {
    for (auto& cell : gridPieces) cell->SetShader(false);
}

void Grid::TurnOffAllTutorialFillablePieces() {
    for (auto& cell : gridPieces) {
        cell->SetIlluminated(false);
        cell->isTutorialFillable = false;
    }
}

std::vector<GridPieceConfiguration> Grid::GetCurrentGridConfiguration() const {
    std::vector<GridPieceConfiguration> configs;
    configs.reserve(gridPieces.size());
    for (auto& cell : gridPieces) {
        GridPieceConfiguration config(",");
        config.SetActivationState(cell->isFilled);
        config.SetTetrimoThatFillsName(cell->tetrimoPieceThatFillsMeName);
        configs.push_back(config);
    }
    return configs;
}

// Entries are applied one at a time, so an exception leaves the earlier ones in force, and for a
// missing template also its own cell already filled. A snapshot shorter than the board leaves the
// remaining cells as they were.
void Grid::SetGridByConfiguration(const std::vector<GridPieceConfiguration>& configs) {
    for (size_t i = 0; i < configs.size(); ++i) {
        if (i >= gridPieces.size())
            throw BoardConfigurationError("board snapshot has more than " + std::to_string(gridPieces.size()) +
                                          " entries");
        GridPiece* cell = gridPieces[i];
        if (configs[i].ActivationState()) {
            cell->SetFilled(true);
            const std::string& name = configs[i].TetrimoThatFillsName();
            GameObject* found = Resources::Load<GameObject>("Tetrimos/" + name);
            // The pieces lie above the board: their template is known by its component's name.
            const Component* tetrimoTemplate = found ? found->GetComponent(kPieceType) : nullptr;
            if (!tetrimoTemplate) throw MissingTemplateError(name);
            cell->SetTetrimoThatFillsMe(tetrimoTemplate);
        } else {
            cell->SetFilled(false);
        }
        cell->SetIlluminated(false);
        cell->isTutorialFillable = true;
    }
}

GridPiece* Grid::NearestGridPiece(Vector3 worldPosition) {
    int index = lattice.Nearest(worldPosition, gridPieces);
    // The index is -1 only when the board has no cells.
    return index < 0 ? nullptr : gridPieces[index].get();
}

int Grid::NearestGridPieceIndex(Vector3 worldPosition) { return lattice.Nearest(worldPosition, gridPieces); }

void Grid::LayoutOfCells(PieceFitTable::KeyBuilder& layout) const {
    // The cells' local positions, their parents' whole chains and the release
    // area: the kept landings hold while none of these changes.
    layout.Clear();
    // Each double is split into two floats that carry its raw bits and mean nothing as numbers.
    // Narrowing to float instead would hide small changes of a bound, such as the last digits of
    // -1.9700005000000003.
    for (double bound : {releaseAreaMinX, releaseAreaMaxX, releaseAreaMinY, releaseAreaMaxY}) {
        float halves[2];
        std::memcpy(halves, &bound, sizeof bound);
        layout.Add(halves[0]);
        layout.Add(halves[1]);
    }
    const Transform* parent = gridPieces.empty() ? nullptr : gridPieces[0]->transform()->parent();
    for (auto& cell : gridPieces) {
        const Transform* t = cell->gameObject()->transform();
        if (t->parent() != parent) layout.Add(std::numeric_limits<float>::quiet_NaN());   // never equal bitwise to a kept layout of one parent
        layout.AddPosition(t->localPosition);
    }
    // The shared parent chain is added once, after the cells, so moving the container or anything
    // above it changes the key without computing a world position per cell.
    for (const Transform* t = parent; t; t = t->parent()) layout.AddLocal(*t);
}

PieceFitTable* Grid::FitTableForTheseCells() {
    // Cells are tracked as bits of a 64-bit mask, so an 8 x 8 board just fits and an 8 x 9 one
    // gets no table. Callers must handle null.
    if (gridPieces.empty() || gridPieces.size() > (size_t)PieceFitTable::kMaxCells) return nullptr;
    if (layoutCheckedForTheseTests) return &fitTable;
    PieceFitTable::KeyBuilder& layout = ThreadOwn<PieceFitTable::KeyBuilder, struct CellLayoutTag>::Get();   // ThreadOwn.h says why
    LayoutOfCells(layout);
    PieceFitTable::Key now = layout.Floats();
    // The sizes are compared first so that memcmp never reads past the shorter key. The kept
    // layout starts empty, so the first call always lands here and stores one.
    if (now.size() != fitTableLayout.size() ||
        std::memcmp(now.data(), fitTableLayout.data(), now.size() * sizeof(float)) != 0) {
        // The landings and the layout they belong to are replaced together; either one alone would
        // pair old landings with new positions.
        fitTable.Clear();
        fitTableLayout.assign(now.begin(), now.end());
    }
    return &fitTable;
}

uint64_t Grid::CellsThatTakeNoBlock(bool tutorial) const {
    CellMasks cells = layoutCheckedForTheseTests ? cellsOfThisHand : ReadCellMasks();
    // With cell 3 filled and cell 5 not fillable, the result is 8 in normal play and 8 + 32 = 40
    // in the tutorial.
    return cells.filled | (tutorial ? cells.notTutorialFillable : 0);
}

Grid::CellMasks Grid::ReadCellMasks() const {
    CellMasks masks;
    for (size_t i = 0; i < gridPieces.size() && i < (size_t)PieceFitTable::kMaxCells; ++i) {
        const GridPiece& cell = *gridPieces[i];
        // The one must be 64 bits wide before the shift: a plain int cannot be shifted as far as
        // cell 63.
        uint64_t bit = uint64_t{1} << i;
        if (cell.isFilled) masks.filled |= bit;
        if (!cell.isTutorialFillable) masks.notTutorialFillable |= bit;
    }
    return masks;
}

// Scans may nest: only the outermost one checks whether the cells are in place, and each Begin
// needs its End, or later lookups would keep trusting that old answer.
void Grid::BeginNearestCellScan() { lattice.BeginScan(gridPieces); }

void Grid::EndNearestCellScan() { lattice.EndScan(); }

void Grid::CleanCompletedRowsAndColumns() {
    // Every full line is collected before any is cleared. Clearing a full row at once would empty
    // its crossing cell, and a full column through that cell would then be missed.
    std::vector<GridPiecesSet> completed;
    for (auto& set : rows)
        if (set.AllPiecesFilled()) completed.push_back(set);
    for (auto& set : columns)
        if (set.AllPiecesFilled()) completed.push_back(set);
    if (completed.empty()) return;
    ClearAllCompletedRowsAndColumns(completed);
    // A row and a column completed together count as two lines, so they give 20 points although
    // they share a cell.
    if (ScoreHandler::instance) ScoreHandler::instance->increaseScore(kPointsPerLine * (int)completed.size());
}

void Grid::ClearAllCompletedRowsAndColumns(const std::vector<GridPiecesSet>& rowsAndColumnsToClean) {
    if (SoundsManager::instance) SoundsManager::instance->PlayLineCompleted();
    for (auto& set : rowsAndColumnsToClean) {
        // The list is const, so a copy is cleaned; its references still lead to the board's own
        // cells. The routine takes the set by value and so does not depend on this loop's
        // variable.
        GridPiecesSet line = set;
        line.Clean();
        StartCoroutine(DOCleanAnimation(line));
    }
    static const char* const kClearedLog[] = {"", "消除了1行", "消除了两行", "消除了3行", "消除了4行"};
    int lines = (int)rowsAndColumnsToClean.size();
    // Five or more lines pass 0, a count for which Defen::ScoreSpriteFor has no sprite.
    int popupCount = lines <= 4 ? lines : 0;
    if (lines >= 1 && lines <= 4) Debug::Log(kClearedLog[lines]);
    StartCoroutine(Defenxialuo(popupCount));
}

Routine Grid::DOCleanAnimation(GridPiecesSet piecesSet) {
    std::vector<Ref<GridPiece>> copies;
    for (auto& cell : piecesSet.gridPieces) {
        GameObject* copyObject = Instantiate(cell->gameObject());
        copyObject->transform()->SetPosition(cell->transform()->position());
        GridPiece* copy = copyObject->GetComponent<GridPiece>();
        // Raised by 10 so that the copy is drawn over cells with the template's usual order.
        if (copy->graphicWhenFilled) copy->graphicWhenFilled->sortingOrder += 10;
        // The line was cleaned before this routine was started, so the copy has to be marked
        // filled again to show a block.
        copy->SetFilled(true);
        copies.push_back(copy);
    }
    // Bursts start only once the whole line has been copied. Each runs as a routine of its own, so
    // this one need not wait for them to finish.
    for (auto& copy : copies) StartCoroutine(DoBaozha(copy));
    co_await EndOfFrame();
}
