// The new-best badge of the heads-up display.
#include "ScreensTest.h"

#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "screens/HighscorePopup.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/InGameGUI.h"

namespace {
// Shows the new-best badge and checks when it may appear and how it moves. The table-driven test
// writes the game count and best straight into ScoreHandler and calls PopUp itself. The timed test
// instead lets a score beat the saved best, then steps through the badge's growth, its stay and
// its end, relying on frames of a sixtieth of a second.
constexpr const char* kBadge = "GUI/InGameGUI/HighscorePopup";

struct BadgeCase {
    const char* name;
    int numberOfGames, highScore;
    bool shownBefore;
    bool popsUp;
};
}  // namespace

class HighscoreBadge : public ScreensTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(HighscoreBadge, PopsUpOnlyFromTheSecondGameOnForABestAboveZeroOnce) {
    const BadgeCase& c = GetParam();
    Launch();
    Frames(2);
    HighscorePopup* badge = InGameGUI::instance->highscorePopup;
    ScoreHandler::instance->numberOfGames = c.numberOfGames;
    ScoreHandler::instance->highScore = c.highScore;
    if (c.shownBefore) {
        badge->PopUp();
        Frames(260);   // up, 3 s, down
        ASSERT_FALSE(IsActive(kBadge));
    }
    // A first showing may already have left a sound source behind, so the rise is compared and not
    // the total.
    int sounds = SoundSources("new_highscore");
    badge->PopUp();
    EXPECT_EQ(IsActive(kBadge), c.popsUp);
    EXPECT_EQ(SoundSources("new_highscore") - sounds, c.popsUp ? 1 : 0);
    // A refused PopUp must not mark the badge as shown, as in FirstGameEver, where both flags are
    // false.
    EXPECT_EQ(badge->WasShown(), c.popsUp || c.shownBefore);
}

INSTANTIATE_TEST_SUITE_P(, HighscoreBadge,
                         ::testing::Values(BadgeCase{"SecondGame", 2, 10, false, true},
                                           BadgeCase{"FirstGameEver", 1, 10, false, false},
                                           BadgeCase{"NoBestYet", 5, 0, false, false},
                                           BadgeCase{"AlreadyShownThisScene", 5, 10, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This is a plain test on a fixture with parameters, so GetParam must not be called here.
TEST_F(HighscoreBadge, GrowsStaysThreeSecondsShrinksAndGoes) {
    // Saved before the launch, so that the scene starts with a best of 3 for the score of 5 to
    // beat.
    PlayerPrefs::SetInt("NUMBEROFGAMES", 4);
    PlayerPrefs::SetInt("HIGHSCORE", 3);
    Launch();
    Frames(2);
    HighscorePopup* badge = InGameGUI::instance->highscorePopup;
    ScoreHandler::instance->increaseScore(5);   // the scene wires the new-best event to the badge
    ASSERT_TRUE(IsActive(kBadge));
    Transform* t = badge->transform();
    EXPECT_EQ(t->localScale, Vector3::zero());
    Frames(6);
    EXPECT_GT(t->localScale.x, 0.3f);
    EXPECT_LT(t->localScale.x, 0.7f) << "half way through its 0.2 s";
    Frames(8);
    EXPECT_EQ(t->localScale, badge->originalScale) << "ends exactly on its size";
    // 184 frames in all, about 3.07 s, which is still short of 0.2 s of growth plus 3 s.
    Frames(170);
    EXPECT_EQ(t->localScale, badge->originalScale) << "stays 3 s";
    EXPECT_TRUE(IsActive(kBadge));
    Frames(30);
    EXPECT_FALSE(IsActive(kBadge));
    // 9 beats the earlier 5 after the reset, so what holds the badge back is its having been
    // shown.
    ScoreHandler::instance->reset();
    ScoreHandler::instance->increaseScore(9);
    EXPECT_FALSE(IsActive(kBadge)) << "once per scene";
}
