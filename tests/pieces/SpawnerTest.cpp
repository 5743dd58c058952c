// Dealing the hand: the weighted draw, the deal and its slide-in, restoring a hand.
#include <cmath>
#include <map>

#include "../board/BoardScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Transform.h"
#include "pieces/TetrimoSpawnPoint.h"

namespace {
// Works on the spawner of the board scene, with helpers that measure how often templates are drawn
// and judge the result by statistics.
class Spawner : public BoardScene {
protected:
    // Relative frequency of each template over `draws` weighted draws.
    std::vector<double> Frequencies(int draws) {
        std::vector<double> counts(spawner().spawnableTetrimos.size());
        // A draw returns an index into the template list, which is why the counters have the same
        // size and order as that list.
        for (int i = 0; i < draws; ++i) counts[spawner().GetWeightedRandom()] += 1;
        for (auto& c : counts) c /= draws;
        return counts;
    }
    // Stand-in templates with chosen weights, for draws the real weights don't show.
    void UseWeights(const std::vector<int>& weights) {
        // The real templates are dropped first, so an index drawn later matches the position of
        // its weight in the argument.
        spawner().spawnableTetrimos.clear();
        for (int w : weights) {
            auto* t = GameObject::Create("Weighted")->AddComponent<Tetrimo>();
            t->weight = w;
            spawner().spawnableTetrimos.push_back(t);
        }
    }
    static void ExpectNear(double seen, double expected, int draws, const std::string& what) {
        // This is the standard deviation of a relative frequency. For an expected 0.05 over 80000
        // draws it is about 0.00077, so the test allows about 0.0039 either way. The tiny extra
        // term leaves room for rounding when the deviation is zero.
        double sigma = std::sqrt(expected * (1 - expected) / draws);
        EXPECT_NEAR(seen, expected, 5 * sigma + 1e-9) << what;
    }
};

TEST_F(Spawner, TemplatesAreLoadedByNameWithWeightsAddingUpToTheRange) {
    ASSERT_EQ(spawner().spawnableTetrimos.size(), 19u);
    EXPECT_EQ(spawner().spawnableTetrimos.front()->name(), "Horizontal x2");
    EXPECT_EQ(spawner().spawnableTetrimos.back()->name(), "Vertical x5");
    int total = 0;
    for (auto& t : spawner().spawnableTetrimos) total += t->weight;
    // Equal totals mean that no part of the range is left over and no template is cut off, the two
    // cases tested with made-up weights below.
    EXPECT_EQ(total, spawner().weightRange);
    EXPECT_EQ(total, 80);
}

TEST_F(Spawner, EachTemplateIsDrawnInProportionToItsWeight) {
    const int draws = 80000;
    auto seen = Frequencies(draws);
    for (size_t i = 0; i < seen.size(); ++i)
        ExpectNear(seen[i], spawner().spawnableTetrimos[i]->weight / 80.0, draws, spawner().spawnableTetrimos[i]->name());
}

TEST_F(Spawner, WeightsBelowTheRangeSpreadTheRemainderEvenly) {
    // The weights add up to 60, so 20 of 80 draws hit no template's own share. That quarter is
    // split over 19 templates, 1/76 each: a weight of 8 is drawn at 0.1 + 0.013, about 0.113.
    std::vector<int> weights = {8, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4};   // 60
    UseWeights(weights);
    const int draws = 80000;
    auto seen = Frequencies(draws);
    for (size_t i = 0; i < weights.size(); ++i)
        ExpectNear(seen[i], weights[i] / 80.0 + 1.0 / 76, draws, "template " + std::to_string(i));
}

TEST_F(Spawner, WeightsAboveTheRangeStarveTheLastTemplates) {
    // The first template takes 50 of the 80, the second gets the 30 that are left and not its full
    // 50, and the third lies wholly beyond the range.
    UseWeights({50, 50, 10});
    auto seen = Frequencies(20000);
    EXPECT_NEAR(seen[0], 50 / 80.0, 0.02);
    EXPECT_NEAR(seen[1], 30 / 80.0, 0.02);
    // An exact zero, since a share outside the range cannot be hit even by chance.
    EXPECT_EQ(seen[2], 0.0);
}

TEST_F(Spawner, TheSameSeedDealsTheSameHands) {
    auto names = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < 30; ++i)
            for (auto& t : spawner().GetRandomTetrimos(3)) out.push_back(t->name());
        return out;
    };
    Random::InitState(42);
    auto first = names();
    // The generator has moved on during the first 30 hands, so it is put back to the same seed
    // before the second run.
    Random::InitState(42);
    EXPECT_EQ(names(), first);
}

TEST_F(Spawner, ADrawLogsTheWeightTotal) {
    spawner().GetRandomTetrimos(1);
    EXPECT_TRUE(Debug::HasLine("80//-----------------------"));
}

TEST_F(Spawner, ResetDealsAHandThatStartsFiveUnitsRightAndSlidesIn) {
    spawner().Reset(true);
    ASSERT_FALSE(spawner().HasToSpawnNewTetrimos());
    std::vector<Vector3> points;
    for (size_t i = 0; i < 3; ++i) {
        Tetrimo* piece = spawner().spawnedTetrimos[i];
        TetrimoSpawnPoint* point = spawner().tetrimoSpawnPoints[i];
        points.push_back(point->transform()->position());
        EXPECT_EQ(point->assignedTetrimo.get(), piece);
        EXPECT_EQ(piece->assignedSpawnPoint.get(), point);
        EXPECT_EQ(piece->originalSpawnPos, points[i]);
        EXPECT_NE(Template(piece->gameObject()->name), nullptr) << "named exactly after its template";
        // No frame has run since the deal, so the piece is still at its starting offset while
        // originalSpawnPos already holds the place it will slide to.
        EXPECT_EQ(piece->transform()->position(), points[i] + Vector3(5, 0, 0));
        EXPECT_EQ(piece->transform()->localScale, piece->originalScale * 0.5f);
    }
    // The pieces start to move one after another, at about 0.121 s, 0.214 s
    // and 0.279 s; each wait ends on the first frame past it.
    const double starts[] = {0.15 - 0.028571429, 0.15 * 2 - 0.028571429 * 3, 0.15 * 3 - 0.028571429 * 6};
    // -1 stands for not seen yet, so just the first frame of each event is recorded.
    double moved[3] = {-1, -1, -1}, arrived[3] = {-1, -1, -1};
    // One second covers the last start at 0.279 s plus a slide of 0.2 s.
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            Vector3 p = spawner().spawnedTetrimos[i]->transform()->position();
            if (moved[i] < 0 && p != points[i] + Vector3(5, 0, 0)) moved[i] = frame / 60.0;
            if (arrived[i] < 0 && p == points[i]) arrived[i] = frame / 60.0;
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(moved[i], starts[i]) << i;
        // Each wait can end up to one frame late and the delays add up, so the limit grows by a
        // frame per piece. The third may start as late as 0.279 + 0.05, about 0.329 s.
        EXPECT_LT(moved[i], starts[i] + (i + 1) / 60.0 + 1e-6) << i;
        // Start and arrival are both seen on whole frames, hence the margin of one and a half
        // frames around 0.2 s.
        EXPECT_NEAR(arrived[i] - moved[i], 0.2, 1.5 / 60) << i;
        EXPECT_EQ(spawner().spawnedTetrimos[i]->transform()->localScale,
                  spawner().spawnedTetrimos[i]->originalScale * 0.5f);
    }
    EXPECT_TRUE(Debug::HasLine("GAME CAN CONTINUE"));
}

TEST_F(Spawner, RestoringAHandPlacesNamedPiecesWithoutAnimation) {
    // This leaves a deal with its slide-ins still waiting, so the restore below has to replace a
    // hand in motion.
    spawner().Reset(true);
    // The log is emptied after the deal, so the lines checked below can come from the restore
    // alone.
    Debug::ClearRecent();
    spawner().SetSpawnedTetrimosByConfiguration({"Square x2", "null", "Horizontal x3", ""});
    auto& hand = spawner().spawnedTetrimos;
    ASSERT_TRUE(hand[0]);
    // The name "null" leaves its slot empty, and the pieces after it keep their own positions.
    EXPECT_FALSE(hand[1]);
    ASSERT_TRUE(hand[2]);
    EXPECT_EQ(hand[0]->gameObject()->name, "Square x2");
    EXPECT_EQ(hand[2]->gameObject()->name, "Horizontal x3");
    EXPECT_FALSE(spawner().tetrimoSpawnPoints[1]->assignedTetrimo);
    for (int i : {0, 2}) {
        EXPECT_EQ(hand[i]->transform()->position(), spawner().tetrimoSpawnPoints[i]->transform()->position());
        EXPECT_EQ(hand[i]->transform()->localScale, hand[i]->originalScale * 0.5f);
    }
    EXPECT_TRUE(Debug::RecentLines().empty());
    // The abandoned deal never reaches its end-of-deal check.
    Frames(60);
    EXPECT_FALSE(Debug::HasLine("GAME CAN CONTINUE"));
    // A slide left over from the old deal would have moved the restored piece during these frames.
    EXPECT_EQ(hand[0]->transform()->position(), spawner().tetrimoSpawnPoints[0]->transform()->position());
}

TEST_F(Spawner, HandIsUsedUpOnlyWhenEveryPieceIsGone) {
    auto hand = Deal({"Square x1", "Square x1", "Square x1"});
    EXPECT_FALSE(spawner().HasToSpawnNewTetrimos());
    // Immediate destruction lets the next check see the change without running a frame.
    DestroyImmediate(hand[0]->gameObject());
    hand[1]->gameObject()->SetActive(false);   // hidden by the tutorial: still there
    DestroyImmediate(hand[2]->gameObject());
    EXPECT_FALSE(spawner().HasToSpawnNewTetrimos());
    DestroyImmediate(hand[1]->gameObject());
    EXPECT_TRUE(spawner().HasToSpawnNewTetrimos());
    // Destroyed pieces leave empty slots and do not shorten the list, so its size cannot tell
    // whether the hand is used up.
    EXPECT_EQ(spawner().GetCurrentSpawnedTetrimos().size(), 3u);
}
}  // namespace
