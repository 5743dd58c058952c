#pragma once
// Grid: the board. Builds its cells at creation, clears full lines, tests
// whether the hand still has a move, and runs the board side of the
// rewarded continue. Reached through Grid::instance.
//
// Building (at creation)
//   GenerateGrid()                       rowsCount x columnsCount copies of gridPiece, centred
//   GenerateRow(rowsIndex)               one row of cells, named " piece_row_R piece_col_C"
// Whole-board operations
//   ClearGrid()                          empties every cell
//   refreshShaders()                     hides every drop preview
//   TurnOffAllTutorialFillablePieces()   removes every tutorial highlight and mark
//   GetCurrentGridConfiguration()        one snapshot per cell, in list order
//   SetGridByConfiguration(configs)      applies a snapshot; throws MissingTemplateError
//   NearestGridPiece(worldPosition)      the cell nearest to a point (first in list order on ties)
//   BeginNearestCellScan() / EndNearestCellScan()   around many lookups while the board stands still
//   NearestGridPieceIndex(worldPosition) the same cell as its index in gridPieces
//   FitTableForTheseCells()              the kept landings of piece shapes, emptied when the cells
//                                        moved; none for a board of more than 64 cells
//   CellsThatTakeNoBlock(tutorial)       bit i: cell i is filled (or, in the tutorial, not fillable);
//                                        read once per hand inside a OneHandTest
// Line clearing
//   CleanCompletedRowsAndColumns()       clears every full row and column, kPointsPerLine (Grid.cpp) per line
//   ClearAllCompletedRowsAndColumns(l)   clears the given lines (sound, cells, effects), no points
//   DOCleanAnimation(set)                routine: burst copies of one cleared line
// Clear effects (routines started on the board)
//   DoBaozha(cellCopy)                   a burst piece flung from one cell copy; both are recycled
//   Defenxialuo(xiaochuCount)            the score popup and, for 2..4 lines, the praise
//   YanseJianDan(df) / YanseJianDanJl(df)   fade and destroy the popup / the praise
// Moves left and the rewarded continue
//   IsGameOver()                         true when no piece of the hand fits; dims those that don't
//                                        (handTest, the hand's own test, inside one OneHandTest)
//   ClearContinueLines()                 the granted continue's clear: three adjacent lines, no points
//   Update()                             the per-frame check of the two advertising flags: while the
//                                        video's end is pending, continueCheck (installed by the game,
//                                        game/ContinueAfterVideo) decides what follows
//   ForgetContinueFlags()                both flags back to 0, stored
#include <atomic>
#include <string>
#include <vector>

#include "board/CellLattice.h"
#include "board/GridPieceConfiguration.h"
#include "board/GridPiecesSet.h"
#include "board/PieceFitTable.h"
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Random.h"
#include "runtime/core/Ref.h"

class GameObject;
class GridPiece;
class GridPiecesContainer;

class Grid : public Component {
    COMPONENT(Grid)
public:
    static inline Ref<Grid> instance;

    // Settings.
    int rowsCount = 8;
    int columnsCount = 8;
    float distanceBetweenGroundPieces = 0.1f;   // gap added to half a cell's size to give the pitch
    Ref<GridPiece> gridPiece;                   // the cell template (an inactive scene object or "res:" template)
    // The release area of a piece's blocks, in world units. Compared in double
    // precision against the blocks' float positions widened to double, so a
    // block at the float nearest to 2.45 (2.4500000476837158) is outside.
    double releaseAreaMinX = -2.45;
    double releaseAreaMaxX = 2.45;
    double releaseAreaMinY = -1.9700005000000003;
    double releaseAreaMaxY = 2.9299995;

    // Built at creation.
    std::vector<GridPiecesSet> rows;        // index 0 is the top row
    std::vector<GridPiecesSet> columns;     // index 0 is the leftmost column
    std::vector<Ref<GridPiece>> gridPieces; // row-major from the top-left: row * columnsCount + column
    Ref<GridPiecesContainer> gridPiecesContainer;

    // Clear effects.
    SystemRandom rd;        // sideways push and lift of the bursts
    SystemRandom r;         // side of the bursts
    float animTime = 1.1f;  // divides frame time into effect time
    std::string burstResource = "CandyBaoZha";   // one burst piece per cleared cell
    std::string scorePopupResource = "df";       // the rising score sprite (with a Defen)
    std::string praiseResource = "jili";         // the praise for 2..4 lines (with a Jili)

    // The rewarded continue; mirrored under preference keys of the same names.
    // The two flags are written by the advertising SDK's thread (through
    // BoardAdFlags), hence atomic.
    std::atomic<int> tryToExecuteClearBlock{0};
    std::atomic<int> watchAdsVideoFinish{0};
    int adsVideoWatchedTimes = 0;

    void GenerateGrid();
    void GenerateRow(int rowsIndex);
    void ClearGrid();
    void refreshShaders();
    void TurnOffAllTutorialFillablePieces();
    std::vector<GridPieceConfiguration> GetCurrentGridConfiguration() const;
    void SetGridByConfiguration(const std::vector<GridPieceConfiguration>& configs);
    GridPiece* NearestGridPiece(Vector3 worldPosition);
    int NearestGridPieceIndex(Vector3 worldPosition);
    PieceFitTable* FitTableForTheseCells();
    uint64_t CellsThatTakeNoBlock(bool tutorial) const;
    void BeginNearestCellScan();
    void EndNearestCellScan();

    void CleanCompletedRowsAndColumns();
    void ClearAllCompletedRowsAndColumns(const std::vector<GridPiecesSet>& rowsAndColumnsToClean);
    Routine DOCleanAnimation(GridPiecesSet piecesSet);

    Routine DoBaozha(Ref<GridPiece> currGridPiece);
    Routine Defenxialuo(int xiaochuCount);
    Routine YanseJianDan(Ref<GameObject> df);
    Routine YanseJianDanJl(Ref<GameObject> df);

    bool IsGameOver();
    void ClearContinueLines();
    void ForgetContinueFlags();
    // What follows a closed rewarded video, decided by the game above the
    // board; a plain pointer so that it is set before any scene runs.
    static inline void (*continueCheck)(Grid& grid) = nullptr;
    // The moves-left test over the hand, which lies above the board
    // (TetrimoSpawner::NoPieceOfTheHandFits, installed by the pieces); with
    // none, no move is left. It runs inside one OneHandTest.
    static inline bool (*handTest)(Grid& grid) = nullptr;
    class OneHandTest {
    public:
        explicit OneHandTest(Grid& grid);
        ~OneHandTest();
        OneHandTest(const OneHandTest&) = delete;
        OneHandTest& operator=(const OneHandTest&) = delete;

    private:
        Grid& grid;
    };

    void Describe(Fields& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    CellLattice lattice;   // fast nearest-cell lookup over gridPieces
    PieceFitTable fitTable;
    std::vector<float> fitTableLayout;   // what the cells' world positions were computed from
    void LayoutOfCells(PieceFitTable::KeyBuilder& layout) const;
    bool layoutCheckedForTheseTests = false;   // inside IsGameOver: the cells do not move between its pieces
    // Bit i: cell i is filled / is not fillable in the tutorial. Read once
    // per hand's test, since no cell changes between its pieces.
    struct CellMasks {
        uint64_t filled = 0, notTutorialFillable = 0;
    };
    CellMasks ReadCellMasks() const;
    CellMasks cellsOfThisHand;
    // The burst template, looked up once for a clear's eight and more bursts
    // rather than by its path for each; it reads empty once unloaded.
    GameObject* BurstTemplate();
    Ref<GameObject> burstTemplate;
    std::string burstTemplatePath;
};
