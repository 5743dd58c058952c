// The drop preview: while a piece is held, the lit cells are exactly the
// cells a release at that moment would fill, moving or resting.
#include "../game/GameTest.h"

#include <set>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/Transform.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
constexpr int kFinger = 0;

std::set<int> PreviewedCells() {
    std::set<int> cells;
    const auto& all = Grid::instance->gridPieces;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->blockShader && all[i]->blockShader->enabled()) cells.insert((int)i);
    return cells;
}

int IndexOf(GridPiece* cell) {
    const auto& all = Grid::instance->gridPieces;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == cell) return (int)i;
    return -1;
}

// What the release rule would fill now; nothing when it refuses.
std::set<int> CellsAReleaseWouldFill(Tetrimo* piece) {
    std::set<int> cells;
    if (!piece->CanBeReleasedOverGrid()) return cells;
    for (auto& block : piece->tetrimoPieces) cells.insert(IndexOf(block->lastNearestGridPiece));
    return cells;
}

struct FingerPath {
    const char* name;
    // Screen offsets in cells from the first cell the piece is held over, one per
    // frame; a repeated offset is a frame with the finger resting (no move event).
    std::vector<Vector2> steps;
};
}  // namespace

class DropPreview : public GameTest, public ::testing::WithParamInterface<FingerPath> {};

TEST_P(DropPreview, ShowsExactlyTheCellsAReleaseWouldFillOnEveryHeldFrame) {
    SaveGame(EmptyBoardText(), "L Left - Up x2,Square x1,Square x1,", 0);
    Launch();
    Frames(1);
    Tetrimo* piece = PieceAt(0);
    ASSERT_NE(piece, nullptr);
    Vector2 press = ScreenOf(piece->tetrimoPieces[0]->transform()->position());
    Vector2 cell = ScreenOf(CellAt(3, 3)->transform()->position()) - ScreenOf(CellAt(3, 2)->transform()->position());
    float cellPixels = cell.x;
    Vector2 start = ScreenOf(CellAt(5, 3)->transform()->position());
    Input::QueueFingerDown(kFinger, press);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {   // longer than the 0.1 s catch-up
        Input::QueueFingerMove(kFinger, press + (start - press) * (i / 8.0f));
        Frames(1);
    }
    Vector2 last = start;
    int wrongFrames = 0, frame = 0;
    std::set<int> shown;
    for (Vector2 step : GetParam().steps) {
        Vector2 finger = start + step * cellPixels;
        if (finger.x != last.x || finger.y != last.y) Input::QueueFingerMove(kFinger, finger);
        last = finger;
        Frames(1);
        ++frame;
        shown = PreviewedCells();
        std::set<int> filled = CellsAReleaseWouldFill(piece);
        if (shown != filled) ++wrongFrames;
        EXPECT_EQ(shown, filled) << "frame " << frame;
    }
    EXPECT_EQ(wrongFrames, 0);
    ASSERT_FALSE(shown.empty()) << "the path must end over free cells";

    Input::QueueFingerUp(kFinger, last);
    Frames(1);
    std::set<int> filledNow;
    for (size_t i = 0; i < Grid::instance->gridPieces.size(); ++i)
        if (Grid::instance->gridPieces[i]->isFilled) filledNow.insert((int)i);
    EXPECT_EQ(filledNow, shown) << "the drop fills the cells the last frame previewed";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DropPreview,
    ::testing::Values(
        FingerPath{"AJumpOfOneCellThenARest", {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}},
        FingerPath{"AQuickGlideAcrossCellsWithRests",
                   {{0.4f, 0}, {0.9f, 0.3f}, {0.9f, 0.3f}, {1.6f, 0.7f}, {2.2f, 1.1f}, {2.2f, 1.1f},
                    {2.2f, 1.1f}, {1.4f, 1.5f}, {0.6f, 1.5f}, {0.6f, 1.5f}, {0.6f, 1.5f}}},
        FingerPath{"AStepOffTheBoardAndBack", {{0, 0}, {-6, 0}, {-6, 0}, {-6, 0}, {-1, 0}, {-1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });
