// Whether the hand still has a move, and the dimming of pieces that have none.
#include "BoardScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
class MovesLeft : public BoardScene {
protected:
    static float Alpha(Tetrimo* piece) { return piece->tetrimoPieces.back()->spriteRenderer()->color.a; }
};

TEST_F(MovesLeft, AnEmptyHandHasNoMove) {
    EXPECT_TRUE(spawner().HasToSpawnNewTetrimos());
    EXPECT_TRUE(grid().IsGameOver());
}

TEST_F(MovesLeft, PieceThatFitsOnlyAtTheLastCellIsFound) {
    FillAllBut({63});
    auto hand = Deal({"Square x2", "Square x1", "Horizontal x2"});
    EXPECT_FALSE(grid().IsGameOver());
    EXPECT_FLOAT_EQ(Alpha(hand[0]), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(hand[1]), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(hand[2]), 0.5f);
}

TEST_F(MovesLeft, FullBoardDimsEveryPieceAndTheTestRestoresThem) {
    FillAllBut({});
    auto hand = Deal({"Vertical x5", "L Right - Up x3", "Square x3"});
    std::vector<Vector3> positions, scales;
    for (Tetrimo* p : hand) {
        positions.push_back(p->transform()->position());
        scales.push_back(p->transform()->localScale);
    }
    EXPECT_TRUE(grid().IsGameOver());
    for (size_t i = 0; i < hand.size(); ++i) {
        EXPECT_FLOAT_EQ(Alpha(hand[i]), 0.5f);
        EXPECT_EQ(hand[i]->transform()->position(), positions[i]);
        EXPECT_EQ(hand[i]->transform()->localScale, scales[i]);
    }
}

TEST_F(MovesLeft, DimmedPieceComesBackWhiteWhenItFitsAgain) {
    FillAllBut({});
    auto hand = Deal({"Square x1"});
    hand[0]->tetrimoPieces[0]->spriteRenderer()->color = Color(1, 0, 0, 1);
    EXPECT_TRUE(grid().IsGameOver());
    EXPECT_EQ(hand[0]->tetrimoPieces[0]->spriteRenderer()->color, Color(1, 1, 1, 0.5f));
    cell(4, 4).SetFilled(false);
    EXPECT_FALSE(grid().IsGameOver());
    EXPECT_EQ(hand[0]->tetrimoPieces[0]->spriteRenderer()->color, Color(1, 1, 1, 1));
}

TEST_F(MovesLeft, DimmingReachesTheSpriteABlockShowsNow) {
    // The dimming remembers each block's sprite; whatever happened to the
    // block since, it dims the sprite the block shows now, the first one on
    // the block or below it, and leaves a hidden block alone.
    struct Case {
        const char* what;
        void (*change)(GameObject& block);
        int spriteOnChild;   // where the block's sprite is after the change: -1 on the block itself
        bool dimmed;
    };
    const Case cases[] = {
        {"sprite replaced by one on a child",
         [](GameObject& block) {
             DestroyImmediate(block.GetComponent<SpriteRenderer>());
             GameObject::Create("new sprite", block.transform())->AddComponent<SpriteRenderer>();
         },
         0, true},
        {"sprite on a child, then one on the block itself",
         [](GameObject& block) {
             DestroyImmediate(block.GetComponent<SpriteRenderer>());
             GameObject::Create("child sprite", block.transform())->AddComponent<SpriteRenderer>();
             Grid::instance->IsGameOver();   // remembered on the child
             block.AddComponent<SpriteRenderer>();
         },
         -1, true},
        {"block hidden", [](GameObject& block) { block.SetActive(false); }, -1, false},
    };
    FillAllBut({});
    for (const Case& c : cases) {
        auto hand = Deal({"Square x1"});
        GameObject& block = *hand[0]->tetrimoPieces[0]->gameObject();
        EXPECT_TRUE(grid().IsGameOver());   // remembers the block's sprite
        block.GetComponent<SpriteRenderer>()->color = Color(1, 0, 0, 1);
        c.change(block);
        for (SpriteRenderer* sprite : block.GetComponentsInChildren<SpriteRenderer>(true)) sprite->color = Color(1, 0, 0, 1);
        EXPECT_TRUE(grid().IsGameOver()) << c.what;
        SpriteRenderer* shown = c.spriteOnChild < 0
                                    ? block.GetComponent<SpriteRenderer>()
                                    : block.transform()->Children()[c.spriteOnChild]->gameObject()->GetComponent<SpriteRenderer>();
        EXPECT_EQ(shown->color, c.dimmed ? Color(1, 1, 1, 0.5f) : Color(1, 0, 0, 1)) << c.what;
        for (SpriteRenderer* sprite : block.GetComponentsInChildren<SpriteRenderer>(true)) {
            if (sprite == shown) continue;
            EXPECT_EQ(sprite->color, Color(1, 0, 0, 1)) << c.what;
        }
    }
}

TEST_F(MovesLeft, BigPieceFitsWhereItsReferenceBlockAnchorsIt) {
    // A 3 x 3 square fits only with its top-left block on row 5, column 5.
    std::vector<int> hole;
    for (int r = 5; r < 8; ++r)
        for (int c = 5; c < 8; ++c) hole.push_back(r * 8 + c);
    FillAllBut(hole);
    auto hand = Deal({"Square x3"});
    EXPECT_TRUE(hand[0]->CanFitInGrid());
    grid().gridPieces[63]->SetFilled(true);
    EXPECT_FALSE(hand[0]->CanFitInGrid());
}
TEST_F(MovesLeft, FitTestLeavesEachBlockOnTheCellOfItsLastTry) {
    // Where the scan stopped: the first fit, or with no fit the last cell.
    auto hand = Deal({"Square x1", "L Right - Down x2"});
    FillAllBut({10});
    EXPECT_TRUE(hand[0]->CanFitInGrid());
    EXPECT_EQ(hand[0]->tetrimoPieces[0]->lastNearestGridPiece.get(), grid().gridPieces[10].get());
    EXPECT_FALSE(hand[1]->CanFitInGrid());
    // L Right - Down x2 with block 0 on the bottom-right cell: block 1 right
    // of it and block 2 below it, both nearest to that same cell.
    for (auto& block : hand[1]->tetrimoPieces)
        EXPECT_EQ(block->lastNearestGridPiece.get(), grid().gridPieces[63].get());
}
}  // namespace
