// The end of a game as the player sees it, on both paths: out of moves with
// no continue offered, and the continue declined on the watch-video panel.
#include "ScreensTest.h"

#include "runtime/core/GameObject.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/GUIManager.h"
#include "screens/InGameGUI.h"
#include "runtime/ui/Graphic.h"

namespace {
// Plays a game's last move and then samples the screens, sounds, adverts and reported scores once
// a frame. Watch turns those samples into a Timeline of frame numbers, and the test compares the
// numbers to prove the order of events and the counts to prove that nothing came twice. Each
// EndCase sets the score and the saved values that decide between a review prompt and an advert,
// and whether the best is reported. The declined cases load an advert first, so that the
// watch-video panel comes up and can be turned down.
constexpr const char* kNoMoreMoves = "GUI/InGameGUI/NoMoreMovesPopUp";
constexpr const char* kGameOverPopup = "GUI/InGameGUI/GameOverPopup";
constexpr const char* kPanel = "GUI/WatchVideoToGoon";

// The frame (counted from the press that ended the game) at which each thing first happened.
struct Timeline {
    // -1 stands for something that has not happened. Frames count from 1, so a test for below 0
    // means it did not come at all.
    int sound = -1, noMoreMovesShown = -1, noMoreMovesHidden = -1, panelHidden = -1;
    int gameOverShown = -1, offer = -1, report = -1;
    int sounds = 0, gameOverShows = 0;
    float overlayAlphaAtOffer = 0;   // the game-over popup's overlay when the offer came
};

struct EndCase {
    const char* name;
    bool declined;   // the continue was offered and declined
    int score, isRated, playTimes, scoreBest;
    bool reviewPrompt;
    bool reported;
};
}  // namespace

class EndOfGameSequence : public ScreensTest, public ::testing::WithParamInterface<EndCase> {
protected:
    Timeline Watch(int frames) {
        Timeline t;
        // Earlier adverts and reports must not count, so both are measured as a rise from here.
        int interstitials = Interstitials(), reports = ReportedScores();
        bool gameOverWasShown = false, noMoreMovesWasShown = false;
        for (int f = 1; f <= frames; ++f) {
            Frames(1);
            int sounds = GameOverSoundsStarted();
            if (sounds > t.sounds && t.sound < 0) t.sound = f;
            t.sounds = sounds;
            bool noMoreMoves = IsActive(kNoMoreMoves), gameOver = IsActive(kGameOverPopup);
            if (noMoreMoves && t.noMoreMovesShown < 0) t.noMoreMovesShown = f;
            // Needs an earlier sighting; otherwise the popup would count as hidden on frame 1,
            // before it had come up.
            if (!noMoreMoves && noMoreMovesWasShown && t.noMoreMovesHidden < 0) t.noMoreMovesHidden = f;
            if (!IsActive(kPanel) && t.panelHidden < 0) t.panelHidden = f;
            // gameOverWasShown holds the previous frame's state, so a popup that closed and came
            // back would count twice, while gameOverShown keeps the first frame.
            if (gameOver && !gameOverWasShown) t.gameOverShows++, t.gameOverShown = t.gameOverShown < 0 ? f : t.gameOverShown;
            // Either kind of offer counts, a full-screen advert or the review dialog.
            bool offered = Interstitials() > interstitials || ReviewDialogs() > 0;
            if (offered && t.offer < 0) {
                t.offer = f;
                t.overlayAlphaAtOffer = InGameGUI::instance->gameOverPopup->backgroundOverlay->GetAlpha();
            }
            if (ReportedScores() > reports && t.report < 0) t.report = f;
            noMoreMovesWasShown = noMoreMovesWasShown || noMoreMoves;
            gameOverWasShown = gameOver;
        }
        return t;
    }
};

TEST_P(EndOfGameSequence, SoundPopupsOfferAndReportComeInOrderAndOnce) {
    const EndCase& c = GetParam();
    LaunchIntoLastMove();
    PlayerPrefs::SetInt("isRated", c.isRated);
    PlayerPrefs::SetInt("playTimes", c.playTimes);
    PlayerPrefs::SetInt("scoreBest", c.scoreBest);
    if (c.declined) {
        Platform::scriptedAds()->Deliver("loaded");
        Platform::scriptedAds()->Flush();
    }
    PlayTheLastMove();
    // Set after the move, so that points earned by the move itself cannot shift the case's score.
    ScoreHandler::instance->score = c.score;
    if (c.declined) {
        Frames(60);
        ASSERT_TRUE(IsActive(kPanel));
        Click("GUI/WatchVideoToGoon/Bg/DeclineButton");
    }
    Timeline t = Watch(400);

    EXPECT_EQ(t.sounds, 1) << "the game-over sound once";
    EXPECT_EQ(t.gameOverShows, 1) << "the game-over popup once";
    ASSERT_GT(t.gameOverShown, 0);
    if (c.declined) {
        EXPECT_LT(t.noMoreMovesShown, 0) << "the panel already told the player";
        EXPECT_LT(t.panelHidden, t.gameOverShown);
        // With the panel declined there is no no-more-moves popup to carry the sound, so it starts
        // with the game-over popup instead.
        EXPECT_EQ(t.sound, t.gameOverShown);
    } else {
        EXPECT_EQ(t.sound, t.noMoreMovesShown);
        EXPECT_EQ(t.noMoreMovesHidden, t.gameOverShown) << "one popup follows the other";
    }
    EXPECT_GT(t.offer, t.gameOverShown);
    EXPECT_GT(t.overlayAlphaAtOffer, 0.95f) << "the popup has faded in first";
    EXPECT_EQ(ReviewDialogs(), c.reviewPrompt ? 1 : 0);
    // The review prompt takes the advert's place: exactly one of the two comes at each game's end.
    EXPECT_EQ(Interstitials(), c.reviewPrompt ? 0 : 1);
    EXPECT_EQ(ReportedScores(), c.reported ? 1 : 0);
    if (c.reported) {
        EXPECT_EQ(t.report, t.offer) << "the best goes out with the offer, after the popup";
    }
    // The saved best changes just when a report is expected: 801 against 900 leaves 900, and 801
    // against 801 is not reported, as an equal score is no new best.
    EXPECT_EQ(PlayerPrefs::GetInt("scoreBest"), c.reported ? c.score : c.scoreBest);
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::gameover);
    // A finished game must not be resumed at the next launch.
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , EndOfGameSequence,
    ::testing::Values(EndCase{"Score800", false, 800, 0, 9, 0, false, true},
                      EndCase{"Score801PlayedNineTimesEqualsBest", false, 801, 0, 9, 801, true, false},
                      EndCase{"PlayedEightTimesDeclined", true, 801, 0, 8, 0, false, true},
                      EndCase{"RatedDeclinedBelowBest", true, 801, 1, 9, 900, false, false},
                      EndCase{"Score801PlayedNineTimesDeclined", true, 801, 0, 9, 0, true, true},
                      EndCase{"Score800Declined", true, 800, 0, 9, 100, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
