#pragma once
// Tetrimo: a piece, the root of a tree of TetrimoPiece blocks made from a
// template under "Tetrimos". Block 0 is the reference block.
//
// Shape
//   SortingOrder() / SetSortingOrder(v)    block 0's order / every block's order
//   GetChildTetrimoPieces()                active blocks, own object first, depth-first
//   GetMinAndMaxPoints(targets)            componentwise min and max of the world positions
//   FindCentroid(targets)                  middle of those two points
//   GenerateCollider()                     root collider covering the blocks (piece generator)
//   MoveTetrimoPiecesToCenter()            blocks' bounding-box centre to the world origin
// Placing on the board
//   CanBeReleasedOverGrid()                the release rule; refreshes every block's nearest cell
//   TetrimoPiecesShareSameNearestPiece()   two blocks claim the same cell
//   FillNearestGridPieces()                fills the blocks' nearest cells with this piece
//   PlaceOverGrid()                        fill, score one point per block, "defenX"/"defenY", destroy
//   showShaders()                          the drop preview
//   CanFitInGrid()                         the piece fits somewhere on the board, from the board's kept
//                                          landings of this shape (docs/architecture.md, "The fit test")
//   CanFitInGridByFullScan()               the same answer and side effects, trying every cell
// Motion
//   OnDrag() / StopDrag()                  start / stop the drag motion
//   DOOnDragRoutine()                      routine: catch up with the finger, then follow it,
//                                          rebuilding the drop preview after every step
//   GetFollowMousePos()                    where the root belongs while dragged
//   ReturnToSpawnPoint(time)               start the return motion unless one runs
//   DOOnReturnToSpawnPointRoutine(t, a)    routine: glide and shrink back to the spawn point
//   MoveToSpawnPosition()                  jump to originalSpawnPos
//   OnDisable()                            a hidden piece snaps back to its spawn point at spawn scale
#include <array>
#include <vector>

#include "board/PieceFitTable.h"
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Routine.h"

class Transform;
class TetrimoPiece;
class TetrimoSpawnPoint;

class Tetrimo : public Component {
    COMPONENT(Tetrimo)
public:
    std::vector<Ref<TetrimoPiece>> tetrimoPieces;
    Vector3 originalScale;                   // full size: the root's local scale at creation
    Vector3 originalPos;                     // the root's local position at creation
    Vector3 originalSpawnPos;                // world position of the spawn point that dealt it
    int weight = 0;                          // template setting: how often the spawner deals it
    bool isBeingDragged = false;
    Ref<TetrimoSpawnPoint> assignedSpawnPoint;
    int originalSortingOrder = 0;            // block 0's order at creation
    Color color;                             // template setting
    Coroutine OnReturnToSpawnPointRoutine;   // the return motion while it runs
    Coroutine OnDragRoutine;                 // the drag motion while it runs

    // Motion settings (template data; the defaults are the game's feel).
    float dragCatchUpTime = 0.1f;            // seconds to grow and reach the finger
    float dragLiftAboveFinger = 1.15f;       // lowest block centres this far above the finger

    // The finger a held piece follows, -1 for none: kept here for the piece's
    // motion and set by the input handler (as InputHandler::touch_Id) when a
    // finger picks a piece up.
    static inline int followedFinger = -1;
    // Whether the tutorial is showing, asked of the tutorial above the pieces
    // (installed by it before any scene runs; no tutorial: never).
    static inline bool (*tutorialShowing)() = nullptr;
    static bool UnderTutorial() { return tutorialShowing && tutorialShowing(); }

    int SortingOrder() const;
    void SetSortingOrder(int value);
    std::vector<TetrimoPiece*> GetChildTetrimoPieces() const;
    std::array<Vector3, 2> GetMinAndMaxPoints(const std::vector<Transform*>& targets) const;
    Vector3 FindCentroid(const std::vector<Transform*>& targets) const;
    void GenerateCollider();
    void MoveTetrimoPiecesToCenter();

    bool CanBeReleasedOverGrid();
    bool TetrimoPiecesShareSameNearestPiece() const;
    void FillNearestGridPieces();
    void PlaceOverGrid();
    void showShaders();
    bool CanFitInGrid();
    bool CanFitInGridByFullScan();

    void OnDrag();
    void StopDrag();
    Routine DOOnDragRoutine();
    Vector3 GetFollowMousePos() const;
    void ReturnToSpawnPoint(float timeToReachOriginalPos);
    Routine DOOnReturnToSpawnPointRoutine(float timeToReachOriginalPos, bool animated);
    void MoveToSpawnPosition();

    void Describe(Fields& f) override;
    void Awake() override;
    void OnDisable() override;

private:
    static constexpr size_t kMaxBlocksOnStack = 32;   // the quick fit test's cells, without allocating
    bool WouldBeReleasedOverGrid() const;
    void PutReferenceBlockOn(Vector3 cellPosition);
    bool FitKey(PieceFitTable::KeyBuilder& key) const;
    const PieceFitTable::Landings& WorkOutLandings(PieceFitTable::Landings& out);
    std::vector<Transform*> BlockTransforms() const;
    Vector3 SpawnScale() const;

    std::size_t fitTableHint = 0;            // where the board's fit table last had this shape
    Vector3 tmpPos;
    std::array<Vector3, 2> _minAndMaxPoints{};
    Vector3 _centroid;
};
