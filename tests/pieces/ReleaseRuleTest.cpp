// The release rule: where a dropped piece is accepted, and which cell each block takes.
#include <cmath>
#include <random>

#include "../board/BoardScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/SpriteRenderer.h"
#include "tutorial/TutorialManager.h"

namespace {
// Adds a slow but simple nearest-cell search to the board scene, used as the yardstick for the
// grid's own search.
class ReleaseRule : public BoardScene {
protected:
    // The first cell in list order at the smallest distance: the rule as the game states it.
    GridPiece* NearestByFullWalk(Vector3 p) {
        GridPiece* best = grid().gridPieces[0];
        float bestDistance = Vector3::Distance(best->transform()->position(), p);
        for (auto& c : grid().gridPieces) {
            float d = Vector3::Distance(c->transform()->position(), p);
            // The strict comparison keeps the earlier cell when two distances are equal. With <=
            // the last one would win and the tie rule would be turned round.
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
        return best;
    }
};

struct DropCase {
    const char* what;
    float x, y;        // where block 0 of a one-block piece is dropped
    bool accepted;
};

TEST_F(ReleaseRule, BlockMustLieInsideTheBoardAreaWithDoubleBounds) {
    // Both values come from real cells, so each case near an edge tests one axis while the other
    // is well inside.
    float rowY = cell(3, 0).transform()->position().y;
    float columnX = cell(0, 3).transform()->position().x;
    // The bounds are compared as doubles. The float 2.45f is really about 2.45000005, so it lies
    // past 2.45, while a comparison in float would see the two as equal. 2.4499998f is below the
    // bound and accepted.
    const DropCase cases[] = {
        {"on a cell", columnX, rowY, true},
        {"right: float 2.45 is past the bound", 2.45f, rowY, false},
        {"right: just inside", 2.4499998f, rowY, true},
        {"left: float -2.45 is past the bound", -2.45f, rowY, false},
        {"left: just inside", -2.4499998f, rowY, true},
        {"top: float nearest 2.9299995 is past it", columnX, 2.9299995f, false},
        {"top: one step lower", columnX, 2.9299993f, true},
        {"bottom: float nearest -1.9700005 is past it", columnX, -1.9700005f, false},
        {"bottom: one step higher", columnX, -1.9700003f, true},
        {"far away", 10.0f, 10.0f, false},
    };
    Tetrimo* piece = Deal({"Square x1"})[0];
    for (const DropCase& c : cases) {
        // One piece serves all the cases, because asking whether it can be released does not place
        // it.
        PutBlock0At(piece, {c.x, c.y, 0});
        EXPECT_EQ(piece->CanBeReleasedOverGrid(), c.accepted) << c.what;
        // Every block has a nearest cell, however far from the board.
        EXPECT_NE(piece->tetrimoPieces[0]->lastNearestGridPiece.get(), nullptr) << c.what;
    }
}

TEST_F(ReleaseRule, ABlockOverAFilledCellRefusesTheWholePiece) {
    Tetrimo* piece = Deal({"Horizontal x3"})[0];
    PutBlock0At(piece, cell(4, 2).transform()->position());
    EXPECT_TRUE(piece->CanBeReleasedOverGrid());
    // With block 0 on column 2 the bar covers columns 2 to 4, so this fills the cell under its
    // last block. One blocked block is enough to refuse all three.
    cell(4, 4).SetFilled(true);
    EXPECT_FALSE(piece->CanBeReleasedOverGrid());
}

TEST_F(ReleaseRule, TwoBlocksNearestToOneCellAreRefused) {
    // At the spawn scale two blocks of a bar stand 0.3 apart: both nearest
    // the cell between them, though both are over the board.
    Tetrimo* piece = Deal({"Horizontal x2"})[0];
    Vector3 target = cell(4, 4).transform()->position();
    // The half scale has to be set before the piece is moved and asked. The blocks then lie about
    // 0.15 to either side of the target, well within half of the 0.6 cell pitch.
    piece->transform()->localScale = piece->originalScale * 0.5f;
    piece->transform()->SetPosition(target);
    EXPECT_FALSE(piece->CanBeReleasedOverGrid());
    // This names the reason for the refusal, as the cells are all empty and both blocks are inside
    // the board.
    EXPECT_TRUE(piece->TetrimoPiecesShareSameNearestPiece());
    EXPECT_EQ(piece->tetrimoPieces[0]->lastNearestGridPiece.get(), &cell(4, 4));
}

TEST_F(ReleaseRule, DuringTheTutorialOnlyMarkedCellsAccept) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->isShowingTutorial = true;
    Tetrimo* piece = Deal({"Square x1"})[0];
    PutBlock0At(piece, cell(1, 1).transform()->position());
    // The cell is empty and on the board, so the missing tutorial mark is what refuses the piece.
    EXPECT_FALSE(piece->CanBeReleasedOverGrid());
    cell(1, 1).SetTutorialFillable(true);
    EXPECT_TRUE(piece->CanBeReleasedOverGrid());
    piece->PlaceOverGrid();
    EXPECT_EQ(score(), 0);   // no placement points in the tutorial
    EXPECT_TRUE(cell(1, 1).isFilled);
}

TEST_F(ReleaseRule, PlacementFillsScoresRecordsBlock0AndDestroysThePiece) {
    Tetrimo* piece = Deal({"L Right - Up x3"})[0];
    // The position is copied before the drop because placing destroys the piece, and the saved
    // values are compared with it afterwards.
    Vector3 at = cell(2, 1).transform()->position();
    PutBlock0At(piece, at);
    ASSERT_TRUE(piece->CanBeReleasedOverGrid());
    piece->PlaceOverGrid();
    // Five blocks give five points, one for each cell filled.
    EXPECT_EQ(score(), 5);
    for (auto [r, c] : {std::pair{2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}) {
        EXPECT_TRUE(cell(r, c).isFilled) << r << "," << c;
        EXPECT_EQ(cell(r, c).tetrimoPieceThatFillsMeName, "L Right - Up x3");
        EXPECT_EQ(cell(r, c).graphicWhenFilled->sprite->resourcePath, "Sprites/piece1");
    }
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("defenX"), at.x);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("defenY"), at.y);
    // The slot of the destroyed piece now tests as empty. It was the one piece dealt, so a new
    // hand is due.
    EXPECT_FALSE(spawner().spawnedTetrimos[0]);
    EXPECT_TRUE(spawner().HasToSpawnNewTetrimos());
}

TEST_F(ReleaseRule, PreviewShowsExactlyTheCellsADropWouldFill) {
    Tetrimo* piece = Deal({"Vertical x2"})[0];
    auto shown = [&] {
        int n = 0;
        // enabled() counts as 0 or 1, so the sum is the number of lit cells.
        for (auto& c : grid().gridPieces) n += c->blockShader->enabled();
        return n;
    };
    PutBlock0At(piece, cell(0, 0).transform()->position());
    piece->showShaders();
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(cell(1, 0).blockShader->enabled());
    EXPECT_EQ(cell(1, 0).blockShader->sprite->resourcePath, "Sprites/piece1");
    // The second block's cell becomes taken, so the next call must also switch off the two cells
    // lit before, not just avoid lighting new ones.
    cell(1, 0).SetFilled(true);
    piece->showShaders();
    EXPECT_EQ(shown(), 0);
}

TEST_F(ReleaseRule, NearestCellTieGoesToTheFirstCellInListOrder) {
    // Points between two neighbours of a row, a few float steps off the
    // middle and less than half a pitch up or down, where the rounding makes
    // both distances equal.
    int ties = 0;
    for (int i = 0; i < 64; ++i) {
        // Cells are listed row by row, eight to a row, so the one after index 7 starts the next
        // row and is no neighbour. Skipping 63 also keeps i + 1 inside the list.
        if (i % 8 == 7) continue;
        Vector3 a = grid().gridPieces[i]->transform()->position();
        Vector3 b = grid().gridPieces[i + 1]->transform()->position();
        // 2000 steps of 0.00014 reach 0.28 up or down, less than the half pitch of 0.3, so no cell
        // of another row comes closer.
        for (int h = -2000; h <= 2000; ++h) {
            float x = (a.x + b.x) / 2;
            // Four float steps to the left, then eight samples to the right, cover the points from
            // four steps before the middle to three after it.
            for (int k = 0; k < 4; ++k) x = std::nextafter(x, -10.0f);
            for (int k = 0; k < 8; ++k, x = std::nextafter(x, 10.0f)) {
                Vector3 p{x, a.y + h * 0.00014f, a.z};
                // Points whose two distances still differ after rounding are no ties and are
                // passed over.
                if (Vector3::Distance(a, p) != Vector3::Distance(b, p)) continue;
                ++ties;
                // i comes before i + 1 in the list, so both searches must return cell i.
                ASSERT_EQ(grid().NearestGridPiece(p), grid().gridPieces[i].get()) << i << " " << h;
                ASSERT_EQ(NearestByFullWalk(p), grid().gridPieces[i].get());
            }
        }
    }
    // Without this the test would pass even if no tie had come up and the assertions above had not
    // run.
    EXPECT_GT(ties, 0);
}

TEST_F(ReleaseRule, NearestCellAgreesWithTheWalkOverAllCellsEverywhere) {
    // The fixed seed repeats the same sequence of random numbers, so a failing point can be found
    // again.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> nearBoard(-4.0f, 4.0f), far(-2000.0f, 2000.0f);
    for (int i = 0; i < 4000; ++i) {
        bool isFar = i % 4 == 0;
        // The shift of 0.48 centres the near points on the board, whose y bounds are -1.97 and
        // 2.93. Every fourth point is far away, and every seventh gets a z off the board plane.
        // Braces evaluate from left to right, so the order of the draws is fixed.
        Vector3 p{isFar ? far(random) : nearBoard(random), isFar ? far(random) : nearBoard(random) + 0.48f,
                  i % 7 == 0 ? nearBoard(random) : 0.0f};
        ASSERT_EQ(grid().NearestGridPiece(p), NearestByFullWalk(p)) << p.x << "," << p.y << "," << p.z;
    }
    // Midpoints between neighbours, where ties are likeliest.
    for (size_t i = 0; i + 1 < grid().gridPieces.size(); ++i) {
        // Pairs that cross a row end are kept here: their midpoint lies near the middle of the
        // board, where other cells are nearer than either of the two.
        Vector3 m = (grid().gridPieces[i]->transform()->position() + grid().gridPieces[i + 1]->transform()->position()) * 0.5f;
        ASSERT_EQ(grid().NearestGridPiece(m), NearestByFullWalk(m)) << i;
    }
}
}  // namespace
