// The kept landings of each piece shape give exactly the answers of trying
// every cell: the same fit, the same dimming, every block left on the same
// cell and the piece back where it was, on random boards and hands of all
// templates at both scales, in and out of the tutorial. A hand stays for a
// few boards, as in a game, and the board moves now and then, so that shapes
// are found again, forgotten and worked out anew.
#include <vector>

#include "BoardScene.h"
#include "board/GridPiece.h"
#include "runtime/core/Transform.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/render/SpriteRenderer.h"
#include "tutorial/TutorialManager.h"

namespace {
struct Outcome {
    bool fits = false;
    std::vector<GridPiece*> cells;
    Vector3 localPosition, localScale;
    bool operator==(const Outcome&) const = default;
};

Outcome Observe(Tetrimo* piece, bool fits) {
    Outcome o{fits, {}, piece->transform()->localPosition, piece->transform()->localScale};
    for (auto& block : piece->tetrimoPieces) o.cells.push_back(block->lastNearestGridPiece.get());
    return o;
}

class FitTableDifferential : public BoardScene {};

TEST_F(FitTableDifferential, TenThousandRandomBoardsAndHandsGiveTheFullScansAnswers) {
    SystemRandom random(20261224);
    const auto& templates = spawner().spawnableTetrimos;
    ASSERT_EQ(templates.size(), 19u);
    GameObject* tutorialObject = GameObject::Create("Tutorial");
    TutorialManager* tutorial = tutorialObject->AddComponent<TutorialManager>();
    Transform* board = grid().gridPieces[0]->transform()->parent();
    const Vector3 boardAtStart = board->localPosition;
    const float cellPitch = grid().gridPieces[1]->transform()->localPosition.x - grid().gridPieces[0]->transform()->localPosition.x;
    int fitsSeen = 0, noFitsSeen = 0, dealCount = 0;
    std::vector<Vector3> dealtPositions, dealtScales;
    for (int round = 0; round < 10000; ++round) {
        tutorial->isShowingTutorial = round % 10 == 9;
        if (round % 250 == 125)   // a cell to the right, part of the board out of the release area, and back
            board->localPosition.x = boardAtStart.x + (round % 500 == 125 ? cellPitch : 0.0f);
        int density = random.Next(20, 101);   // percent of filled cells
        for (auto& cell : grid().gridPieces) {
            cell->SetFilled(random.Next(0, 100) < density);
            cell->SetTutorialFillable(random.Next(0, 4) != 0);
        }
        if (round % 3 == 0) {   // otherwise the hand stays for this board
            std::vector<Ref<Tetrimo>> dealt;
            for (int i = 0; i < 3; ++i) dealt.push_back(templates[(dealCount * 3 + i) % 19]);
            ++dealCount;
            spawner().SpawnNewTetrimos(dealt, false);
            dealtPositions.clear();
            dealtScales.clear();
            for (auto& slot : spawner().spawnedTetrimos) {
                dealtPositions.push_back(slot->transform()->localPosition);
                dealtScales.push_back(slot->transform()->localScale);
            }
        }
        std::vector<Tetrimo*> hand;
        std::vector<Outcome> expected;
        std::vector<Vector3> keptPositions;
        for (auto& slot : spawner().spawnedTetrimos) {
            Tetrimo* piece = slot.get();
            bool held = random.Next(0, 2) == 0;   // full size in the finger, or as dealt
            piece->transform()->localScale = held ? piece->originalScale : dealtScales[hand.size()];
            piece->transform()->localPosition = dealtPositions[hand.size()];
            piece->transform()->localPosition.x += (float)random.Next(-300, 301) / 100.0f;   // anywhere on screen
            keptPositions.push_back(piece->transform()->localPosition);
            expected.push_back(Observe(piece, piece->CanFitInGridByFullScan()));
            hand.push_back(piece);
        }
        for (size_t i = 0; i < hand.size(); ++i) {
            hand[i]->transform()->localPosition = keptPositions[i];
            // Half the time the blocks are already on the cells the test leaves them on.
            if (round % 2 == 0)
                for (auto& block : hand[i]->tetrimoPieces) block->lastNearestGridPiece = nullptr;
        }
        bool over = grid().IsGameOver();
        bool anyFits = false;
        for (size_t i = 0; i < hand.size(); ++i) {
            float alpha = hand[i]->tetrimoPieces[0]->spriteRenderer()->color.a;
            ASSERT_EQ(Observe(hand[i], alpha == 1.0f), expected[i])
                << "round " << round << ", piece " << hand[i]->gameObject()->name;
            ASSERT_TRUE(alpha == 1.0f || alpha == 0.5f);
            for (auto& block : hand[i]->tetrimoPieces)
                ASSERT_EQ(block->spriteRenderer()->color, Color(1, 1, 1, alpha)) << "round " << round;
            anyFits = anyFits || expected[i].fits;
            (expected[i].fits ? fitsSeen : noFitsSeen)++;
        }
        ASSERT_EQ(over, !anyFits) << "round " << round;
    }
    EXPECT_GT(fitsSeen, 3000);
    EXPECT_GT(noFitsSeen, 3000);
}
}  // namespace
