// The tutorial as a player meets it: shown on the first launch and from the
// heads-up display's "?" button, played through touches, skipped, ended.
#include "TutorialTest.h"

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "game/GameStateSerializer.h"
#include "prefs/PrefsKeys.h"
#include "score/ScoreHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/InGameGUI.h"
#include "tutorial/TutorialManager.h"
#include "runtime/ui/Canvas.h"

namespace {
// Plays the tutorial from start to end through drags and button clicks, and checks after each
// action which tutorial and step are current, which cells are lit, how many pieces exist and what
// the score is. Tests start either from a first launch, where the tutorial opens by itself, or
// from a saved game with the tutorial button pressed; the second way also records the board and
// hand that must come back. Waits are counted in frames, 60 to the second, and the "SHOWN ALL
// STEPS" log line tells when a tutorial has run out of steps.
std::string LastBannerCall() {
    std::string last;
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // prefix test. Later matches overwrite earlier ones, and with no banner call the result is
    // empty.
    for (auto& c : Platform::ads().CallsAsJson())
        if (c.is_string() && c.get<std::string>().rfind("banner.", 0) == 0) last = c.get<std::string>();
    return last;
}
}  // namespace

using TutorialFlow = TutorialTest;

TEST_F(TutorialFlow, AFirstLaunchShowsTheFirstTutorialAndStoresCompletedAtOnce) {
    LaunchFirstTime();
    EXPECT_TRUE(Tutorial().isShowingTutorial);
    EXPECT_EQ(PlayerPrefs::GetInt("TUTORIALCOMPLETED"), 1) << "stored when it starts, not when it ends";
    EXPECT_EQ(Tutorial().tutorialToShowIndex, 0);
    EXPECT_EQ(Tutorial().tutorialStepToShowIndex, 0);
    EXPECT_TRUE(IsActive("Tutorial/Display"));
    EXPECT_EQ(LastBannerCall(), "banner.hide");
    EXPECT_EQ(InGameGUI::instance->canvas->sortingOrder, 0);
    // The first tutorial's own board and pieces.
    EXPECT_TRUE(CellAt(7, 0)->isFilled);
    EXPECT_FALSE(CellAt(7, 2)->isFilled);
    // The lit cells are the gap of three in row 7 that the "Horizontal x3" piece at point 1 fills.
    EXPECT_EQ(LitCells(), (std::vector<std::pair<int, int>>{{7, 2}, {7, 3}, {7, 4}}));
    EXPECT_EQ(PieceAt(1)->gameObject()->name, "Horizontal x3");
    EXPECT_EQ(Tutorial().currentShownTutorialStep.clickableSpawnPoint.get(), SpawnPoint(1));
    // The player's fresh hand waits hidden, not destroyed.
    EXPECT_EQ(TetrimosInWorld(), 6);
}

TEST_F(TutorialFlow, TheTutorialButtonShowsItFromTheStartWhenItHasAppearedBefore) {
    LaunchWithSavedGameAndPressTutorialButton();
    EXPECT_EQ(Tutorial().tutorialToShowIndex, 0);
    EXPECT_EQ(Tutorial().tutorialStepToShowIndex, 0);
    EXPECT_EQ(LitCells().size(), 3u);
}

TEST_F(TutorialFlow, AStepRefusesTheOtherPiecesAndUnlitOrFilledCells) {
    struct Case {
        const char* what;
        int point, row, col;
        bool lightTheTarget;   // a filled cell lit by hand: only free lit cells take a piece
    };
    const Case cases[] = {
        {"a piece of another spawn point", 0, 7, 2, false},
        {"free cells that are not lit", 1, 2, 2, false},
        {"lit cells that are filled", 1, 7, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // True for each case but the first, which uses the SetUp the test framework has already
        // run. The others need a fresh fixture before they can launch again.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        LaunchFirstTime();
        if (c.lightTheTarget)
            for (int col = 5; col <= 7; ++col) {
                // The piece is three cells wide, so dropping it at column 5 covers columns 5 to 7.
                // All three are lit, which leaves their being filled as the only reason to refuse
                // it.
                CellAt(7, col)->SetIlluminated(true);
                CellAt(7, col)->SetTutorialFillable(true);
            }
        // Taken just before the drag. The text holds fill and piece names but not lighting, so the
        // cells lit by hand do not affect the comparison.
        std::string board = BoardNow();
        // Kept as a pointer, so the check after the drag asks for the very same object and not a
        // new piece of the same kind.
        Tetrimo* piece = PieceAt(c.point);
        DragPieceToCell(c.point, c.row, c.col);
        Frames(20);
        EXPECT_EQ(PieceAt(c.point), piece) << "still waiting at its point";
        EXPECT_EQ(BoardNow(), board);
        EXPECT_FALSE(Debug::HasLine("SHOWN ALL STEPS"));
        EXPECT_EQ(Tutorial().tutorialStepToShowIndex, 0);
    }
}

TEST_F(TutorialFlow, AOneStepTutorialShowsItsCompletionOneSecondAfterTheDrop) {
    LaunchFirstTime();
    PlayStep();
    EXPECT_TRUE(Debug::HasLine("SHOWN ALL STEPS"));
    EXPECT_EQ(ScoreHandler::instance->score, 10) << "the row's 10 points, no placement points";
    EXPECT_FALSE(CellAt(7, 0)->isFilled) << "the completed row is cleared";
    EXPECT_TRUE(LitCells().empty());
    // Just short of a second at 60 frames per second; the two frames further down reach it. The
    // split shows that the completion is neither early nor late.
    Frames(58);
    EXPECT_FALSE(CompletedShown());
    Frames(2);
    EXPECT_TRUE(CompletedShown());
    EXPECT_TRUE(IsActive("Tutorial/Display/Canvas/Completed/RowDone"));
    EXPECT_FALSE(IsActive("Tutorial/Display/Canvas/Completed/ColumnDone"));
    EXPECT_TRUE(Tutorial().isShowingTutorial) << "waits for a button";
}

TEST_F(TutorialFlow, ATwoStepTutorialLightsItsSecondStepAfterTheFirstDrop) {
    LaunchFirstTime();
    PlayStep();
    Frames(60);
    Next();
    EXPECT_FALSE(CompletedShown());
    EXPECT_EQ(Tutorial().tutorialToShowIndex, 1);
    EXPECT_EQ(Tutorial().currentShownTutorialStep.clickableSpawnPoint.get(), SpawnPoint(0));
    EXPECT_EQ(TetrimosInWorld(), 6) << "the first tutorial's pieces are gone, the player's still hidden";
    // The first tutorial has already logged "SHOWN ALL STEPS". Without clearing it, the check
    // after the next drop would find that old line.
    Debug::ClearRecent();

    PlayStep();
    EXPECT_FALSE(Debug::HasLine("SHOWN ALL STEPS"));
    EXPECT_EQ(Tutorial().tutorialStepToShowIndex, 1);
    // The second step's cells lie in column 4, the same column the first drop filled at row 2, so
    // the second drop completes that column.
    EXPECT_EQ(LitCells(), (std::vector<std::pair<int, int>>{{4, 4}, {5, 4}}));
    EXPECT_EQ(Tutorial().currentShownTutorialStep.clickableSpawnPoint.get(), SpawnPoint(2));
    EXPECT_TRUE(CellAt(2, 4)->isFilled);

    PlayStep();
    EXPECT_TRUE(Debug::HasLine("SHOWN ALL STEPS"));
    EXPECT_FALSE(CellAt(0, 4)->isFilled) << "the column is cleared";
    Frames(60);
    EXPECT_TRUE(IsActive("Tutorial/Display/Canvas/Completed/ColumnDone"));
}

TEST_F(TutorialFlow, SkippingMidStepGivesBackTheBoardAndEveryPieceExactlyAndTheBanner) {
    LaunchWithSavedGameAndPressTutorialButton();
    // Counted before the skip, so that banner calls made during the launch do not blur the check
    // for exactly one more.
    int bannersShown = AdsCalls("banner.show");
    // Half-way: the piece picked up and refused once.
    DragPieceToCell(1, 0, 0);
    Frames(20);
    Skip();
    ExpectPlayersGameBack();
    EXPECT_EQ(AdsCalls("banner.show"), bannersShown + 1);
    EXPECT_EQ(LastBannerCall(), "banner.show");
    EXPECT_EQ(InGameGUI::instance->canvas->sortingOrder, InGameGUI::instance->originalOrderInLayer);
    EXPECT_EQ(ScoreHandler::instance->score, 42);
}

TEST_F(TutorialFlow, NextAfterTheLastTutorialEndsItLikeSkip) {
    LaunchWithSavedGameAndPressTutorialButton();
    for (int tutorial = 0; tutorial < 3; ++tutorial) {
        SCOPED_TRACE("tutorial " + std::to_string(tutorial));
        while (!Debug::HasLine("SHOWN ALL STEPS")) PlayStep();
        // The inner loop plays steps until this line is logged. If it were left in the log, the
        // next round would end its loop before playing a step, and no completion would follow.
        Debug::ClearRecent();
        // The completion, and with it the Next button, appears a second after the last drop.
        Frames(60);
        ASSERT_TRUE(CompletedShown());
        Next();
    }
    ExpectPlayersGameBack();
    EXPECT_FALSE(CompletedShown());
    // The saved 42 plus what each tutorial adds, 82 in all.
    EXPECT_EQ(ScoreHandler::instance->score, 42 + 10 + 10 + 20) << "the tutorials' lines count, their pieces don't";
}

TEST_F(TutorialFlow, ANewPlayerIsLedThroughEveryTutorialAndEndsOnTheirOwnEmptyBoard) {
    LaunchFirstTime();
    // Read while the tutorial is already showing, so the preference must hold the player's own
    // hand and not the tutorial's pieces.
    std::string savedHand = PlayerPrefs::GetString(PrefsKeys::savedSpawnerState.key);
    for (int tutorial = 0; tutorial < 3; ++tutorial) {
        while (!Debug::HasLine("SHOWN ALL STEPS")) PlayStep();
        Debug::ClearRecent();
        Frames(60);
        Next();
    }
    EXPECT_FALSE(Tutorial().isShowingTutorial);
    // A filled cell is written as "1," and a free one as "0,", so finding no "1," means no cell is
    // filled.
    EXPECT_EQ(BoardNow().find("1,"), std::string::npos) << "an empty board";
    std::string handNow;
    // Rebuilds the saved format, each name or "null" followed by a comma, so the two strings can
    // be compared directly.
    for (auto& slot : TetrimoSpawner::instance->spawnedTetrimos) handNow += (slot ? slot->name() : "null") + ",";
    EXPECT_EQ(handNow, savedHand) << "the fresh hand dealt before the tutorial";
}
