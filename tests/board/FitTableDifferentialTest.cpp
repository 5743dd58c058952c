// The kept landings of each piece shape give exactly the answers of trying
// every cell: the same fit, the same dimming, every block left on the same
// cell and the piece back where it was, on random boards and hands of all
// templates at both scales, in and out of the tutorial.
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
    int fitsSeen = 0, noFitsSeen = 0;
    for (int round = 0; round < 10000; ++round) {
        tutorial->isShowingTutorial = round % 10 == 9;
        int density = random.Next(20, 101);   // percent of filled cells
        for (auto& cell : grid().gridPieces) {
            cell->SetFilled(random.Next(0, 100) < density);
            cell->SetTutorialFillable(random.Next(0, 4) != 0);
        }
        std::vector<Ref<Tetrimo>> dealt;
        for (int i = 0; i < 3; ++i) dealt.push_back(templates[(round * 3 + i) % 19]);
        spawner().SpawnNewTetrimos(dealt, false);
        std::vector<Tetrimo*> hand;
        std::vector<Outcome> expected;
        std::vector<Vector3> keptPositions;
        for (auto& slot : spawner().spawnedTetrimos) {
            Tetrimo* piece = slot.get();
            if (random.Next(0, 2) == 0) piece->transform()->localScale = piece->originalScale;   // held, full size
            piece->transform()->localPosition.x += (float)random.Next(-300, 301) / 100.0f;     // anywhere on screen
            keptPositions.push_back(piece->transform()->localPosition);
            expected.push_back(Observe(piece, piece->CanFitInGridByFullScan()));
            hand.push_back(piece);
        }
        for (size_t i = 0; i < hand.size(); ++i) {
            hand[i]->transform()->localPosition = keptPositions[i];
            for (auto& block : hand[i]->tetrimoPieces) block->lastNearestGridPiece = nullptr;
        }
        bool over = grid().IsGameOver();
        bool anyFits = false;
        for (size_t i = 0; i < hand.size(); ++i) {
            float alpha = hand[i]->tetrimoPieces[0]->spriteRenderer()->color.a;
            ASSERT_EQ(Observe(hand[i], alpha == 1.0f), expected[i])
                << "round " << round << ", piece " << hand[i]->gameObject()->name;
            ASSERT_TRUE(alpha == 1.0f || alpha == 0.5f);
            anyFits = anyFits || expected[i].fits;
            (expected[i].fits ? fitsSeen : noFitsSeen)++;
        }
        ASSERT_EQ(over, !anyFits) << "round " << round;
    }
    EXPECT_GT(fitsSeen, 3000);
    EXPECT_GT(noFitsSeen, 3000);
}
}  // namespace
