// Three ways the tutorial could lose or spoil the player's game, and how each
// is kept from happening.
#include "TutorialTest.h"

#include "runtime/core/GameObject.h"
#include "game/GameStateSerializer.h"
#include "prefs/PrefsKeys.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/InGameGUI.h"
#include "tutorial/TutorialManager.h"
#include "runtime/ui/Canvas.h"

using TutorialFaults = TutorialTest;

TEST_F(TutorialFaults, ASkipDuringTheWaitAfterTheLastStepLeavesNoCompletionBehind) {
    LaunchWithSavedGameAndPressTutorialButton();
    PlayStep();
    ASSERT_TRUE(Debug::HasLine("SHOWN ALL STEPS"));
    Frames(20);
    Skip();
    Frames(80);
    // The display is hidden, so what counts is what is left switched on under it.
    EXPECT_FALSE(Object("Tutorial/Display/Canvas/Completed")->activeSelf());
    EXPECT_FALSE(Object("Tutorial/Display/Canvas/Completed/RowDone")->activeSelf());
    ExpectPlayersGameBack();
}

TEST_F(TutorialFaults, ACompletionDueFromASkippedShowingDoesNotAppearInTheNextOne) {
    LaunchWithSavedGameAndPressTutorialButton();
    PlayStep();
    Frames(20);
    Skip();
    Click("GUI/InGameGUI/TutorialButton");   // straight back in, within the second
    Frames(80);
    EXPECT_TRUE(Tutorial().isShowingTutorial);
    EXPECT_FALSE(CompletedShown()) << "the new showing is still on its first step";
    EXPECT_EQ(LitCells().size(), 3u);
}

TEST_F(TutorialFaults, ShowingTheTutorialAgainWhileItShowsKeepsThePlayersGamePutAside) {
    LaunchWithSavedGameAndPressTutorialButton();
    // The heads-up display is shaded and takes no press while the tutorial shows...
    Click("GUI/InGameGUI/TutorialButton");
    EXPECT_EQ(Tutorial().tutorialToShowIndex, 0);
    // ...but a Show from anywhere else starts the asked tutorial over the first.
    Tutorial().Show(2, 0);
    EXPECT_EQ(Tutorial().tutorialToShowIndex, 2);
    EXPECT_EQ(PieceAt(2)->gameObject()->name, "L Right - Up x2");
    EXPECT_EQ(TetrimosInWorld(), 5) << "the first tutorial's pieces replaced, the player's two hidden";
    Skip();
    ExpectPlayersGameBack();
    EXPECT_EQ(InGameGUI::instance->canvas->sortingOrder, InGameGUI::instance->originalOrderInLayer);
}

TEST_F(TutorialFaults, AGameKilledDuringTheTutorialComesBackAsThePlayerLeftIt) {
    LaunchWithSavedGameAndPressTutorialButton();
    std::string savedBoard = PlayerPrefs::GetString(PrefsKeys::savedGridState.key);
    PlayStep();   // a row cleared: the score goes up on screen
    Frames(70);
    Next();
    PlayStep();
    // Everything written so far reaches the file: the worst moment to be killed.
    Relaunch();
    Frames(2);
    EXPECT_FALSE(Tutorial().isShowingTutorial) << "it does not start again by itself";
    EXPECT_EQ(BoardNow(), boardBefore);
    EXPECT_EQ(PlayerPrefs::GetString(PrefsKeys::savedGridState.key), savedBoard);
    EXPECT_EQ(PlayerPrefs::GetString(PrefsKeys::savedSpawnerState.key), kPlayerHand);
    EXPECT_EQ(ScoreHandler::instance->score, 42);
    EXPECT_EQ(TetrimosInWorld(), 2);
}

TEST_F(TutorialFaults, AFirstLaunchKilledDuringTheTutorialStartsTheFreshGameWithoutIt) {
    LaunchFirstTime();
    std::string freshHand = PlayerPrefs::GetString(PrefsKeys::savedSpawnerState.key);
    PlayStep();
    Frames(10);
    Relaunch();
    Frames(2);
    EXPECT_FALSE(Tutorial().isShowingTutorial);
    EXPECT_EQ(BoardNow().find("1,"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetString(PrefsKeys::savedSpawnerState.key), freshHand);
    EXPECT_EQ(ScoreHandler::instance->score, 0);
}
