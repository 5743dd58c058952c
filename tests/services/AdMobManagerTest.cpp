// The ads manager in the real game: the banner's start, the rewarded continue
// from the watch button through the SDK's events to the board's per-frame
// check, the not-ready and failed-load paths, and the interstitial's cycle.
// Events go through the scripted SDK's own thread, as an input script's `ad`
// lines do.
#include <algorithm>

#include "../screens/ScreensTest.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "game/GameStateSerializer.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "services/CAdMobManager.h"

namespace {
using GameState = TavrinGameManager::GameState;
constexpr int kPanelSettles = 60;   // the panel's wait and slide, with room to spare
constexpr int kEndOfGame = 300;     // the end-of-game popups and the interstitial
const char* const kWatch = "GUI/WatchVideoToGoon/Bg/WatchButton";
const char* const kPanel = "GUI/WatchVideoToGoon";
// A full board but for two free cells in every row and column, three apart
// ((r, r) and (r, r + 3), wrapping), so no two free cells touch. The last move,
// the single block into (0, 0), completes no line and leaves two five-long
// bars that fit nowhere. Three cleared rows take the horizontal bar but never
// the vertical one (a free run across them is at most four long), and three
// cleared columns the other way round: after a continue exactly one move is
// left before the next run-out.
const char* const kBarsHand = "Square x1,Vertical x5,Horizontal x5,";
constexpr int kSingle = 0, kVerticalBar = 1, kHorizontalBar = 2;
constexpr int kLastMoveRow = 0, kLastMoveColumn = 0;

std::vector<std::pair<int, int>> TwoFreeCellsPerLine() {
    std::vector<std::pair<int, int>> filled;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (c != r && c != (r + 3) % 8) filled.push_back({r, c});
    return filled;
}

void Ad(const std::string& event) {
    ASSERT_TRUE(Platform::scriptedAds()->Deliver(event)) << event;
    Platform::scriptedAds()->Flush();
}

int FilledCells() {
    int n = 0;
    for (auto& cell : Grid::instance->gridPieces) n += cell->isFilled;
    return n;
}

// The first line of the given kind (rows or columns) whose cells are all empty, or -1.
int FirstEmptyLine(bool rows) {
    auto& lines = rows ? Grid::instance->rows : Grid::instance->columns;
    for (size_t i = 0; i < lines.size(); ++i) {
        bool empty = true;
        for (auto& cell : lines[i].gridPieces) empty = empty && !cell->isFilled;
        if (empty) return (int)i;
    }
    return -1;
}
}  // namespace

class AdMobManager : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    }
    // The last move of a saved game is played with a video loaded: the panel comes in.
    void LaunchBeforeTheLastMove() {
        SaveGame(BoardText(TwoFreeCellsPerLine(), "Square x1"), kBarsHand, 30);
        Launch();
        Frames(1);
    }
    void PlayTheLastMove() { DragPieceToCell(kSingle, kLastMoveRow, kLastMoveColumn); }
    void RunOutOfMovesWithTheOffer() {
        LaunchBeforeTheLastMove();
        Ad("loaded");
        PlayTheLastMove();
        Frames(kPanelSettles);
        ASSERT_TRUE(IsActive(kPanel)) << "the continue was not offered";
    }
    static bool PanelShown() { return IsActive(kPanel); }
    static Grid& board() { return *Grid::instance; }
};

TEST_F(AdMobManager, TheBannerLoadsHiddenAtSceneStartAndShowsWithTheHeadsUpDisplay) {
    Launch();
    Frames(1);
    std::vector<std::string> calls = Platform::scriptedAds()->Calls();
    ASSERT_GE(calls.size(), 5u);
    // The manager starts before the game manager, whose start shows the heads-up display.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
              (std::vector<std::string>{"banner.request", "banner.hide", "interstitial.load", "rewarded.load"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "banner.show"), 1);
    EXPECT_TRUE(Platform::scriptedAds()->IsBannerVisible());
    EXPECT_TRUE(CAdMobManager::s_oAdMobManager);
}

TEST_F(AdMobManager, AVideoWatchedToTheEndContinuesOnceThenTheNextRunOutEndsTheGame) {
    RunOutOfMovesWithTheOffer();
    int filledBefore = FilledCells();
    int loadsBefore = AdsCalls("rewarded.load");
    Click(kWatch);
    EXPECT_EQ(AdsCalls("rewarded.show"), 1);
    EXPECT_TRUE(Debug::HasLine("显示：  111111111111111111111111111111111111"));

    for (const char* e : {"opening", "started", "rewarded"}) Ad(e);
    EXPECT_EQ(board().watchAdsVideoFinish, 1);
    EXPECT_EQ(board().tryToExecuteClearBlock, 0);
    Frames(5);
    EXPECT_EQ(FilledCells(), filledBefore) << "the reward alone continues nothing";
    Ad("closed");
    EXPECT_EQ(board().tryToExecuteClearBlock, 1);
    Frames(1);

    EXPECT_EQ(board().tryToExecuteClearBlock, 0);
    EXPECT_EQ(board().watchAdsVideoFinish, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("watchAdsVideoFinish", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("tryToExecuteClearBlock", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("adsVideoWatchedTimes"), 1);
    EXPECT_LT(FilledCells(), filledBefore) << "three lines were cleared";
    EXPECT_EQ(AdsCalls("rewarded.load") - loadsBefore, 2) << "one load on the reward, one on the close";
    for (const char* line : {"HandleRewardBasedVideoOpened event received", "HandleRewardBasedVideoStarted event received",
                             "成功：  2222222222222222222222222222222", "关闭：  33333333333333333333333333333",
                             "HandleRewardBasedVideoClosed event received", "GAME CAN CONTINUE"})
        EXPECT_TRUE(Debug::HasLine(line)) << line;
    EXPECT_EQ(TavrinGameManager::instance->gameState, GameState::game);
    EXPECT_TRUE(GameStateSerializer::HasToResumeGameState());
    Frames(kPanelSettles);
    EXPECT_FALSE(PanelShown()) << "the panel slides away";
    EXPECT_EQ(ScoreHandler::instance->score, 31) << "the continue awards no points";

    // The one bar that fits goes into the cleared lines; the other fits nowhere.
    bool rowsCleared = FirstEmptyLine(true) >= 0;
    int line = FirstEmptyLine(rowsCleared);
    ASSERT_GE(line, 0);
    Ad("loaded");   // a video is ready, but the continue of this game is used up
    int showsBefore = AdsCalls("rewarded.show");
    loadsBefore = AdsCalls("rewarded.load");
    Debug::ClearRecent();
    if (rowsCleared) DragPieceToCell(kHorizontalBar, line, 0);
    else DragPieceToCell(kVerticalBar, 0, line);
    Frames(kEndOfGame);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Debug::HasLine("GAME OVER"));
    EXPECT_EQ(AdsCalls("rewarded.load") - loadsBefore, 1) << "a video is asked for at a game over without the offer";
    EXPECT_EQ(AdsCalls("rewarded.show"), showsBefore);
    EXPECT_TRUE(IsActive("GUI/InGameGUI/GameOverPopup"));
    EXPECT_EQ(TavrinGameManager::instance->gameState, GameState::gameover);
}

TEST_F(AdMobManager, AVideoClosedEarlyClearsBothFlagsAndKeepsThePanelForAnotherTry) {
    RunOutOfMovesWithTheOffer();
    int filledBefore = FilledCells();
    Click(kWatch);
    for (const char* e : {"opening", "started", "closed"}) Ad(e);
    Frames(1);
    EXPECT_EQ(board().tryToExecuteClearBlock, 0);
    EXPECT_EQ(board().watchAdsVideoFinish, 0);
    EXPECT_EQ(board().adsVideoWatchedTimes, 0);
    EXPECT_EQ(FilledCells(), filledBefore);
    Frames(kPanelSettles);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TavrinGameManager::instance->gameState, GameState::gameover);

    // The close asked for the next video; once it is in, watching it through continues.
    Ad("loaded");
    Click(kWatch);
    for (const char* e : {"opening", "started", "rewarded", "closed"}) Ad(e);
    Frames(1);
    EXPECT_EQ(board().adsVideoWatchedTimes, 1);
    EXPECT_LT(FilledCells(), filledBefore);
}

TEST_F(AdMobManager, AWatchPressWithNoVideoReadyAsksForOneAndKeepsThePanelOpen) {
    RunOutOfMovesWithTheOffer();
    Ad("failed");   // the loaded video went stale: the SDK has none now
    int loadsBefore = AdsCalls("rewarded.load");
    Click(kWatch);
    Frames(kPanelSettles);
    EXPECT_TRUE(Debug::HasLine("Reward based video ad is not ready yet"));
    EXPECT_FALSE(Debug::HasLine("显示：  111111111111111111111111111111111111"));
    EXPECT_EQ(AdsCalls("rewarded.show"), 0);
    EXPECT_EQ(AdsCalls("rewarded.load") - loadsBefore, 1);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(board().adsVideoWatchedTimes, 0);
}

TEST_F(AdMobManager, AFailedLoadWritesItsLineAndIsRetriedOnlyAtTheNextTrigger) {
    LaunchBeforeTheLastMove();
    Ad("failed");
    EXPECT_TRUE(Debug::HasLine("HandleRewardBasedVideoFailedToLoad event received with message: "
                               "No fill from the scripted network"));
    Frames(600);
    EXPECT_EQ(AdsCalls("rewarded.load"), 1) << "no timer retries a failed load";
    PlayTheLastMove();   // no video: no offer, a new video asked for, the game ends
    Frames(kPanelSettles);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(AdsCalls("rewarded.load"), 2);
}

TEST_F(AdMobManager, AClosedInterstitialIsReplacedBeforeTheNextGameOver) {
    LaunchBeforeTheLastMove();
    PlayTheLastMove();
    Frames(kEndOfGame);
    ASSERT_EQ(Interstitials(), 1);
    Ad("interstitial-closed");
    std::vector<std::string> calls = Platform::scriptedAds()->Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"interstitial.destroy", "interstitial.load"}));
    EXPECT_TRUE(Platform::ads().IsInterstitialLoaded()) << "the next one is loading before the next game over";
    EXPECT_EQ(CAdMobManager::s_oInterstitial.load(), &Platform::ads());
}

// Events still on their way when the scene goes (the home button reloads it)
// find no manager and no board, and are dropped.
TEST_F(AdMobManager, EventsAfterTheSceneHasGoneAreDropped) {
    RunOutOfMovesWithTheOffer();
    Click(kWatch);
    Relaunch();   // the old manager and board are destroyed; the new ones start next frame
    Debug::ClearRecent();
    for (const char* e : {"rewarded", "closed", "interstitial-closed"}) Ad(e);
    EXPECT_FALSE(Debug::HasLine("成功：  2222222222222222222222222222222"));
    Frames(1);
    EXPECT_EQ(Grid::instance->watchAdsVideoFinish, 0);
    EXPECT_EQ(Grid::instance->tryToExecuteClearBlock, 0);
}

// Without Flush the SDK thread runs the handlers while frames run on the main
// thread: the ThreadSanitizer build of CI watches this one.
TEST_F(AdMobManager, EventsArrivingWhileFramesRunAreActedOnOnce) {
    RunOutOfMovesWithTheOffer();
    Click(kWatch);
    ScriptedAds& sdk = *Platform::scriptedAds();
    for (const char* e : {"opening", "started", "rewarded", "closed", "left"}) {
        sdk.Deliver(e);
        Frames(1);
    }
    sdk.Flush();
    Frames(kPanelSettles);
    EXPECT_EQ(board().adsVideoWatchedTimes, 1);
    EXPECT_EQ(board().tryToExecuteClearBlock, 0);
    EXPECT_EQ(board().watchAdsVideoFinish, 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Debug::HasLine("HandleRewardBasedVideoLeftApplication event received"));
}
