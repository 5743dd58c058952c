// The score keeper on its own: the stored numbers and the once-per-game new-best event.
#include <gtest/gtest.h>

#include "../support/RuntimeFixture.h"
#include "runtime/core/GameObject.h"
#include "score/ScoreHandler.h"
#include "runtime/prefs/PlayerPrefs.h"

// Builds the score keeper without a scene, on an in-memory store, so no test finds numbers left by
// another one.
class ScoreKeeping : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
    }
    // The store is closed after the base teardown, so it is still open while that runs.
    void TearDown() override {
        RuntimeFixture::TearDown();
        PlayerPrefs::Close();
    }
    // The keeper reads its stored numbers while it is being added, so a test must set them before
    // it calls this. The listener is attached afterwards and records the raised scores in order.
    ScoreHandler* Create() {
        auto* s = GameObject::Create("Score")->AddComponent<ScoreHandler>();
        s->OnScoredHighscore.AddListener([this](int score) { events.push_back(score); });
        return s;
    }
    std::vector<int> events;
};

TEST_F(ScoreKeeping, CreationReadsTheFourStoredNumbers) {
    PlayerPrefs::SetInt("HIGHSCORE", 100);
    PlayerPrefs::SetInt("LIFETIMESCORE", 900);
    PlayerPrefs::SetInt("SPECIALPOINTS", 12);
    PlayerPrefs::SetInt("NUMBEROFGAMES", 4);
    ScoreHandler* s = Create();
    EXPECT_EQ(ScoreHandler::instance.get(), s);
    EXPECT_EQ(s->highScore, 100);
    EXPECT_EQ(s->lifetimeScore, 900);
    EXPECT_EQ(s->specialPoints, 12);
    EXPECT_EQ(s->numberOfGames, 4);
}

// With a best of 100, 95 + 5 only equals it and raises nothing. The next point gives 101 and
// raises the event, while 10 more store 111 without a second one.
TEST_F(ScoreKeeping, TheNewBestEventIsRaisedOncePerGameWhileTheBestKeepsFollowing) {
    PlayerPrefs::SetInt("HIGHSCORE", 100);
    ScoreHandler* s = Create();
    s->score = 95;
    s->increaseScore(5);
    EXPECT_TRUE(events.empty()) << "equal to the best is not a new best";
    EXPECT_EQ(s->highScore, 100);
    s->increaseScore(1);
    EXPECT_EQ(events, std::vector<int>{101});
    EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE"), 101);
    s->increaseScore(10);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE"), 111);
    s->reset();
    // The score is set to the current best by hand, so the single point that follows makes 112,
    // just above it, whatever the score was after the reset.
    s->score = 111;
    s->increaseScore(1);
    EXPECT_EQ(events, (std::vector<int>{101, 112})) << "a new game arms the event again";
}

// The event comes before the best is updated: the listener is told 3 while highScore still reads
// 0. A listener that compares the new score with the old best depends on this order.
TEST_F(ScoreKeeping, AListenerStillSeesTheOldBest) {
    ScoreHandler* s = Create();
    int bestSeen = -1;
    s->OnScoredHighscore.AddListener([&](int) { bestSeen = s->highScore; });
    s->increaseScore(3);
    EXPECT_EQ(bestSeen, 0);
    EXPECT_EQ(events, std::vector<int>{3}) << "a fresh device: the first point is a new best";
}

// The best of 1000 is out of reach, so the lifetime score is seen to be stored without a new best:
// 7 + 3 = 10.
TEST_F(ScoreKeeping, EveryIncreaseStoresTheLifetimeScore) {
    PlayerPrefs::SetInt("HIGHSCORE", 1000);
    ScoreHandler* s = Create();
    s->increaseScore(7);
    s->increaseScore(3);
    EXPECT_EQ(PlayerPrefs::GetInt("LIFETIMESCORE"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE"), 1000);
}

// The balance is not held at zero: 5 - 8 stores -3, and adding 4 then gives 1. A caller that must
// not overspend has to compare the balance first.
TEST_F(ScoreKeeping, SpendingMoreSpecialPointsThanHeldLeavesANegativeBalance) {
    PlayerPrefs::SetInt("SPECIALPOINTS", 5);
    ScoreHandler* s = Create();
    s->removeSpecialPoints(8);
    EXPECT_EQ(PlayerPrefs::GetInt("SPECIALPOINTS"), -3);
    s->increaseSpecialPoints(4);
    s->incrementNumberOfGames();
    EXPECT_EQ(PlayerPrefs::GetInt("SPECIALPOINTS"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NUMBEROFGAMES"), 1);
}
