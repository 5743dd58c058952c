// The end of a game: the end-of-move check, the offer of a rewarded continue,
// and the end-of-game sequence (review prompt or interstitial, new best).
#include "GameTest.h"

#include "board/Grid.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/GUIManager.h"
#include "screens/WatchVideoToGoon.h"

namespace {
using GameState = TavrinGameManager::GameState;

// Frames enough for a whole end of a game with its popups' fades and slides (about 4 s).
constexpr int kWholeEndOfGame = 300;

// False also while there is no GUI manager or no panel, so it can be asked at any moment.
bool PanelShown() {
    auto* gui = GUIManager::instance.get();
    return gui && gui->watchVideoToGoon && gui->watchVideoToGoon->gameObject()->activeSelf();
}
}  // namespace

using EndOfGame = GameTest;

// No video was delivered, so the move leads straight to the end without an offer; the interstitial
// is checked only after the whole sequence has had time to run.
TEST_F(EndOfGame, AMoveThatLeavesNoFittingPieceEndsTheGame) {
    LaunchIntoLastMove();
    PlayTheLastMove();
    EXPECT_TRUE(Debug::HasLine("GAME OVER"));
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 0);
    EXPECT_EQ(TavrinGameManager::instance->gameState, GameState::gameover);
    EXPECT_EQ(AdsCalls("rewarded.load"), 2) << "one at scene start, one at the game over";
    EXPECT_FALSE(PanelShown());
    // The ending move is saved like any other.
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_SCORE"), 31);
    Frames(kWholeEndOfGame);
    EXPECT_EQ(AdsCalls("interstitial.show"), 1);
}

// The piece at point 1 is one of the two left in hand after the last move, so only the state of
// the game keeps it from being picked up.
TEST_F(EndOfGame, PressesAreIgnoredOnceTheGameIsOver) {
    LaunchIntoLastMove();
    PlayTheLastMove();
    Input::QueueFingerDown(0, ScreenOf(PieceAt(1)->transform()->position()));
    Frames(2);
    EXPECT_FALSE(PieceAt(1)->isBeingDragged);
}

// The two conditions of the offer and the expected answer; the name becomes the last part of the
// test's name.
struct ContinueCase {
    const char* name;
    bool videoLoaded;
    int adsVideoWatchedTimes;
    bool offered;
};

class ContinueOffer : public EndOfGame, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueOffer, IsMadeOnlyWithALoadedVideoAndNoContinueUsedYet) {
    const ContinueCase& c = GetParam();
    PlayerPrefs::SetInt("adsVideoWatchedTimes", c.adsVideoWatchedTimes);
    LaunchIntoLastMove();
    // The event answers the load requested at scene start. It has to arrive before the last move,
    // because the choice between offer and ending is made at the game over.
    if (c.videoLoaded) {
        Platform::scriptedAds()->Deliver("loaded");
        Platform::scriptedAds()->Flush();
    }
    // Taken after the launch, so the request made at scene start is left out and the difference
    // below counts the game over alone.
    int requestsBefore = AdsCalls("rewarded.load");
    PlayTheLastMove();
    Frames(kWholeEndOfGame);
    EXPECT_TRUE(Debug::HasLine("GAME OVER"));
    EXPECT_EQ(PanelShown(), c.offered);
    // A game over without an offer asks for a video again, even when a loaded one is there but the
    // continue was used. With the offer open there is no new request.
    EXPECT_EQ(AdsCalls("rewarded.load") - requestsBefore, c.offered ? 0 : 1);
    // While the panel waits for an answer the ending does not go on, so no interstitial appears
    // even after 300 frames.
    EXPECT_EQ(AdsCalls("interstitial.show"), c.offered ? 0 : 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LOAD_GAME_STATE"), 0);
}

INSTANTIATE_TEST_SUITE_P(, ContinueOffer,
                         ::testing::Values(ContinueCase{"LoadedAndUnused", true, 0, true},
                                           ContinueCase{"LoadedButUsed", true, 1, false},
                                           ContinueCase{"NotLoaded", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndOfGame, DecliningTheContinueEndsTheGameWithoutTheNoMoreMovesStep) {
    LaunchIntoLastMove();
    Platform::scriptedAds()->Deliver("loaded");
    Platform::scriptedAds()->Flush();
    PlayTheLastMove();
    // The panel is already up in the frame of the release, with no waiting in between.
    ASSERT_TRUE(PanelShown());
    // Declining resumes the ending that the offer held back, which is why the interstitial is
    // expected now.
    GUIManager::instance->watchVideoToGoon->CloseAndGameOver();
    Frames(kWholeEndOfGame);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(TavrinGameManager::instance->gameState, GameState::gameover);
    EXPECT_EQ(AdsCalls("interstitial.show"), 1);
}

// The values the ending looks at and which of its two outcomes must follow: a review prompt or an
// interstitial, never both.
struct OfferCase {
    const char* name;
    int score, isRated, playTimes;
    bool reviewPrompt;
};

class ReviewOrInterstitial : public GameTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ReviewOrInterstitial, FollowsScoreRatingAndGamesPlayed) {
    const OfferCase& c = GetParam();
    Launch();
    Frames(1);
    // Written after the launch, so that nothing the launch does to these values can shift a case
    // off its boundary.
    PlayerPrefs::SetInt("isRated", c.isRated);
    PlayerPrefs::SetInt("playTimes", c.playTimes);
    ScoreHandler::instance->score = c.score;
    TavrinGameManager::instance->StartCoroutine(TavrinGameManager::instance->GameOver(0));
    Frames(kWholeEndOfGame);
    EXPECT_EQ(ReviewDialogs(), c.reviewPrompt ? 1 : 0);
    EXPECT_EQ(AdsCalls("interstitial.show"), c.reviewPrompt ? 0 : 1);
}

// Each row differs from the second in one value only: 800 against 801 points, 8 games against 9,
// and isRated 1 or 99 against 0. Of these isRated values only 1 holds the prompt back.
INSTANTIATE_TEST_SUITE_P(, ReviewOrInterstitial,
                         ::testing::Values(OfferCase{"Score800", 800, 0, 9, false},
                                           OfferCase{"Score801PlayedNineTimes", 801, 0, 9, true},
                                           OfferCase{"PlayedEightTimes", 801, 0, 8, false},
                                           OfferCase{"AlreadyRated", 801, 1, 9, false},
                                           OfferCase{"DeclinedBefore", 801, 99, 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Equalling the best of 50 reports nothing; 51 is reported and stored. Both endings run in the
// same scene, so the final count of 1 covers the two together.
TEST_F(EndOfGame, OnlyABetterScoreIsReportedAndStoredAfterThePopup) {
    Launch();
    Frames(1);
    PlayerPrefs::SetInt("scoreBest", 50);
    ScoreHandler::instance->score = 50;
    TavrinGameManager::instance->StartCoroutine(TavrinGameManager::instance->GameOver(0));
    Frames(kWholeEndOfGame);
    EXPECT_EQ(ReportedScores(), 0);

    ScoreHandler::instance->score = 51;
    TavrinGameManager::instance->StartCoroutine(TavrinGameManager::instance->GameOver(0));
    // Thirty frames are half a second, short of the 48 that a wait of 0.8 s takes.
    Frames(30);
    EXPECT_EQ(ReportedScores(), 0) << "not before the 0.8 s wait and the popups";
    Frames(kWholeEndOfGame);
    EXPECT_EQ(ReportedScores(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("scoreBest"), 51);
}
