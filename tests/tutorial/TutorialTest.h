#pragma once
// TutorialTest: the real Game scene as a first launch sees it (no
// "TUTORIALCOMPLETED"), with the UI taking touches.
//
//   LaunchFirstTime()        fresh preferences but for what the test stored; one frame run
//   Tutorial()               the tutorial manager
//   PlayStep()               drags the step's piece so its blocks land on the lit cells
//   LitCells()               the lit cells in board order, as (row, column)
//   BoardNow()               the board as the saved game writes it ("1,name;0,none;...")
//   HandNow()                each slot's piece and how it waits (a missing piece is empty)
//   TetrimosInWorld()        every piece object there is, hidden ones included
//   CompletedShown()         the completion group is shown
//   Skip() / Next()          the canvas's buttons, pressed
//   LaunchWithSavedGameAndPressTutorialButton()   a returning player's game in progress
//                            (42 points, the middle slot used), then "?" pressed
//   ExpectPlayersGameBack()  that game's board and pieces as they were, nothing of the tutorial left
//   kPlayerHand              that game's saved hand
#include <string>
#include <utility>
#include <vector>

#include "../screens/ScreensTest.h"
#include "runtime/core/Math.h"

class Tetrimo;
class TutorialManager;

struct WaitingPiece {
    Tetrimo* piece = nullptr;
    std::string name;
    bool active = false;
    Vector3 position, scale;
    int sortingOrder = 0;
    bool operator==(const WaitingPiece&) const = default;
};

class TutorialTest : public ScreensTest {
protected:
    void SetUp() override;

    void LaunchFirstTime();
    static TutorialManager& Tutorial();
    void PlayStep();
    static std::vector<std::pair<int, int>> LitCells();
    static std::string BoardNow();
    static std::vector<WaitingPiece> HandNow();
    static int TetrimosInWorld();
    static bool CompletedShown() { return IsActive("Tutorial/Display/Canvas/Completed"); }
    void Skip() { Click("Tutorial/Display/Canvas/SkipButton"); }
    void Next() { Click("Tutorial/Display/Canvas/Completed/NextButton"); }

    static constexpr const char* kPlayerHand = "Square x2,null,Vertical x3,";
    void LaunchWithSavedGameAndPressTutorialButton();
    void ExpectPlayersGameBack();
    std::string boardBefore;
    std::vector<WaitingPiece> handBefore;
};
