// The clear effects in the real game scene: a dragged piece completes lines,
// or a granted continue empties three of them.
#include <set>

#include "../game/GameTest.h"
#include "EffectsScene.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Transform.h"
#include "runtime/physics/Physics2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
using Cells = std::vector<std::pair<int, int>>;

class ClearInGame : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Physics2D::Install();
        Physics2D::SetGravity({0, -9.81f});
    }
};

// Every cell of the given rows and columns but the cells of `gap`.
Cells LinesBut(const std::vector<int>& rows, const std::vector<int>& columns, const Cells& gap) {
    std::set<std::pair<int, int>> cells;
    for (int r : rows)
        for (int c = 0; c < 8; ++c) cells.insert({r, c});
    for (int c : columns)
        for (int r = 0; r < 8; ++r) cells.insert({r, c});
    for (auto g : gap) cells.erase(g);
    return Cells(cells.begin(), cells.end());
}

struct DropCase {
    const char* what;
    std::vector<int> rows, columns;   // the lines the drop completes
    const char* piece;
    std::pair<int, int> target;       // cell under the piece's reference block
    const char* popupSprite;          // null: the popup resource's own
    const char* praiseSprite;         // null: no praise
};

TEST_F(ClearInGame, ADropThatCompletesLinesThrowsBurstsAPopupAndPraise) {
    const DropCase cases[] = {
        {"one row", {0}, {}, "Square x1", {0, 7}, "Sprites/score_10", nullptr},
        {"a row and a column", {3}, {4}, "Square x1", {3, 4}, "Sprites/score_20", "Sprites/praise_nice"},
        {"two rows and two columns", {5, 6}, {1, 2}, "Square x2", {5, 1}, "Sprites/score_40", "Sprites/praise_perfect"},
        {"three rows and three columns", {0, 1, 2}, {0, 1, 2}, "Square x3", {0, 0}, nullptr, nullptr},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        Cells gap;
        int size = std::string(c.piece) == "Square x3" ? 3 : std::string(c.piece) == "Square x2" ? 2 : 1;
        for (int dr = 0; dr < size; ++dr)
            for (int dc = 0; dc < size; ++dc) gap.push_back({c.target.first + dr, c.target.second + dc});
        SaveGame(BoardText(LinesBut(c.rows, c.columns, gap), "Horizontal x2"),
                 std::string(c.piece) + ",Square x1,Square x1,", 0);
        Relaunch();
        Frames(1);
        Vector3 target = CellAt(c.target.first, c.target.second)->transform()->position();
        DragPieceToCell(0, c.target.first, c.target.second);
        ASSERT_EQ(PieceAt(0), nullptr) << "the drop was refused";

        // Right after the drop's frame: nothing has moved yet.
        int lines = (int)(c.rows.size() + c.columns.size());
        EXPECT_EQ(EffectObjects("CandyBaoZha").size(), 8u * lines);
        for (int r : c.rows)
            for (int col : c.columns) EXPECT_EQ(BurstsAt(CellAt(r, col)->transform()->position()), 2) << r << "," << col;
        auto popups = EffectObjects("df");
        ASSERT_EQ(popups.size(), 1u);
        Sprite* own = Resources::Load<GameObject>("df")->GetComponent<SpriteRenderer>()->sprite.get();
        EXPECT_EQ(EffectSprite(popups[0]), c.popupSprite ? SpriteAsset(c.popupSprite) : own);
        Vector3 at = popups[0]->transform()->position();
        EXPECT_NEAR(at.x, target.x, 0.05);
        EXPECT_NEAR(at.y, target.y, 0.05);
        EXPECT_EQ(EffectObjects("jili").size(), c.praiseSprite ? 1u : 0u);

        // The bursts end after 50 frames, the drop's own frame counted.
        Frames(48);
        EXPECT_EQ(EffectObjects("CandyBaoZha").size(), 8u * lines);
        Frames(1);
        EXPECT_TRUE(EffectObjects("CandyBaoZha").empty());

        // The praise appears one second after the drop, at the origin.
        Frames(10);
        auto praises = EffectObjects("jili");
        ASSERT_EQ(praises.size(), c.praiseSprite ? 1u : 0u);
        if (!c.praiseSprite) continue;
        EXPECT_FALSE(praises[0]->activeSelf());
        Frames(1);
        ASSERT_TRUE(praises[0]->activeSelf());
        EXPECT_EQ(EffectSprite(praises[0]), SpriteAsset(c.praiseSprite));
        EXPECT_EQ(praises[0]->transform()->position().x, 0);
        EXPECT_EQ(praises[0]->transform()->position().y, 0);
        EXPECT_GT(EffectBody(praises[0])->velocity().y, 0);
    }
}

TEST_F(ClearInGame, TheContinueBurstsEveryCellOfItsThreeLinesFilledOrNot) {
    // A few scattered cells; the continue's lines are mostly empty.
    SaveGame(BoardText({{0, 0}, {2, 5}, {4, 3}, {6, 6}, {1, 7}}, "Square x1"), "Square x1,Square x2,Square x3,", 5);
    Launch();
    Frames(1);
    DragPieceToCell(0, 7, 0);   // the last placed piece, row 7 and column 0 are never cleared
    float defenX = PlayerPrefs::GetFloat("defenX"), defenY = PlayerPrefs::GetFloat("defenY");
    Frames(150);
    ASSERT_TRUE(EffectObjects("df").empty());

    Grid::instance->watchAdsVideoFinish = 1;
    Grid::instance->tryToExecuteClearBlock = 1;
    Frames(1);
    ASSERT_EQ(Grid::instance->adsVideoWatchedTimes, 1) << "the continue did not run";

    auto bursts = EffectObjects("CandyBaoZha");
    ASSERT_EQ(bursts.size(), 24u);
    std::set<int> burstCells;
    for (int i = 0; i < 64; ++i) {
        GridPiece* cell = Grid::instance->gridPieces[i];
        int n = BurstsAt(cell->transform()->position());
        EXPECT_LE(n, 1) << "three parallel lines never cross";
        if (n) {
            burstCells.insert(i);
            EXPECT_FALSE(cell->isFilled);
        }
    }
    EXPECT_EQ(burstCells.size(), 24u);
    EXPECT_TRUE(Grid::instance->gridPieces[7 * 8 + 0]->isFilled) << "the placed piece stays";

    auto popups = EffectObjects("df");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(EffectSprite(popups[0]), SpriteAsset("Sprites/score_30"));
    EXPECT_EQ(popups[0]->transform()->position().x, defenX);
    EXPECT_EQ(popups[0]->transform()->position().y, defenY);
    ASSERT_EQ(EffectObjects("jili").size(), 1u);
    Frames(60);
    auto praises = EffectObjects("jili");
    ASSERT_EQ(praises.size(), 1u);
    EXPECT_TRUE(praises[0]->activeSelf());
    EXPECT_EQ(EffectSprite(praises[0]), SpriteAsset("Sprites/praise_great"));
}
}  // namespace

namespace {
void ClearRowOfTheBoard(int row) {
    for (auto& cell : Grid::instance->rows[row].gridPieces) cell->SetFilled(true);
    Grid::instance->CleanCompletedRowsAndColumns();
}

// Bursts the world still shows or keeps, in the scene or out of it.
int BurstRenderersShown() {
    int n = 0;
    for (SpriteRenderer* sr : SpriteRenderer::AllVisible()) n += sr->gameObject()->name == "CandyBaoZha(Clone)";
    return n;
}
}  // namespace

// The game scene loaded again while one clear's bursts fly and another's are
// kept: neither is left over, and the new board's first clear throws its own.
TEST_F(ClearInGame, ASceneChangeWhileBurstsFlyLeavesNoBurstBehind) {
    Launch();
    Frames(1);
    GameObject* burst = Resources::Load<GameObject>("CandyBaoZha");
    ClearRowOfTheBoard(0);
    ClearRowOfTheBoard(1);
    Frames(60);
    ASSERT_EQ(World::RecycledCount(burst), 16u);
    ClearRowOfTheBoard(2);
    Frames(10);
    ASSERT_EQ(EffectObjects("CandyBaoZha").size(), 8u);
    ASSERT_EQ(World::RecycledCount(burst), 8u);
    ASSERT_EQ(World::RecycledCount(), 8u + 24 + 1) << "kept bursts, cell copies and the first clears' popup";

    SceneManager::LoadScene("Game");
    Frames(2);
    burst = Resources::Load<GameObject>("CandyBaoZha");
    EXPECT_TRUE(EffectObjects("CandyBaoZha").empty());
    EXPECT_EQ(World::RecycledCount(), 0u);
    EXPECT_EQ(BurstRenderersShown(), 0);

    ClearRowOfTheBoard(3);
    auto bursts = EffectObjects("CandyBaoZha");
    ASSERT_EQ(bursts.size(), 8u);
    for (GameObject* b : bursts) {
        EXPECT_GT(EffectBody(b)->velocity().y, 0);
        EXPECT_EQ(BurstsAt(b->transform()->position()), 1);
    }
    EXPECT_EQ(BurstRenderersShown(), 8);
    Frames(60);
    EXPECT_EQ(World::RecycledCount(burst), 8u);
    EXPECT_EQ(BurstRenderersShown(), 0);
}
