// Real phones are not all 9 : 16: at every shape the board, the three hand
// slots and the heads-up display's buttons are on the screen, and the
// numbers up to 9,999,999 stay on one line.
#include "ScreensTest.h"

#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/render/Screen.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/ui/Text.h"

namespace {
struct Shape {
    const char* name;
    int width, height;
};

bool OnScreen(Vector2 p) { return p.x >= 0 && p.y >= 0 && p.x <= Screen::width() && p.y <= Screen::height(); }

}  // namespace

class ScreenShapes : public ScreensTest, public ::testing::WithParamInterface<Shape> {
protected:
    // One line: no taller than one and a half times the font size. A label of a
    // screen that is not shown gets the longest text it can show.
    static void ExpectOneLine(const std::string& path, const std::string& longest) {
        GameObject* go = Object(path);
        auto* text = go ? go->GetComponent<Text>() : nullptr;
        ASSERT_NE(text, nullptr) << path;
        if (!go->activeInHierarchy()) text->text = longest;
        EXPECT_LE(text->preferredSize().y, text->fontSize * 1.5f) << path << " shows \"" << text->text << "\"";
    }
    void TearDown() override {
        Screen::SetSize(720, 1280);
        ScreensTest::TearDown();
    }
};

TEST_P(ScreenShapes, ShowTheBoardTheHandAndTheButtonsWithOneLineNumbers) {
    Screen::SetSize(GetParam().width, GetParam().height);
    PlayerPrefs::SetInt("HIGHSCORE", 9999999);
    SaveGame(EmptyBoardText(), "Square x1,Square x1,Square x1,", 9999999);
    Launch();
    Frames(60);
    for (int r : {0, 7})
        for (int c : {0, 7}) {
            Bounds cell = CellAt(r, c)->boxColl->bounds();
            EXPECT_TRUE(OnScreen(ScreenOf({cell.min().x, cell.min().y, 0})) && OnScreen(ScreenOf({cell.max().x, cell.max().y, 0})))
                << "cell " << r << "," << c;
        }
    for (int point = 0; point < 3; ++point) {
        Bounds slot = SpawnPoint(point)->GetComponent<Collider2D>()->bounds();
        EXPECT_TRUE(OnScreen(ScreenOf({slot.min().x, slot.min().y, 0})) && OnScreen(ScreenOf({slot.max().x, slot.max().y, 0})))
            << "spawn point " << point;
    }
    for (const char* button : {"GUI/InGameGUI/PauseButton", "GUI/InGameGUI/StartOverButton", "GUI/InGameGUI/TutorialButton"}) {
        Bounds rect = Object(button)->GetComponent<RectTransform>()->GetScreenRect();
        EXPECT_TRUE(OnScreen(rect.min()) && OnScreen(rect.max())) << button;
    }
    ExpectOneLine("GUI/InGameGUI/ScoreBox/ScoreText", "9999999");
    ExpectOneLine("GUI/InGameGUI/Best/HighscoreText", "BEST 9999999");
    ExpectOneLine("GUI/MainMenuGUI/BestBox/HighscoreText", "BEST 9999999");
    ExpectOneLine("GUI/InGameGUI/GameOverPopup/Panel/Best/HighscoreText", "BEST 9999999");
}

INSTANTIATE_TEST_SUITE_P(, ScreenShapes,
                         ::testing::Values(Shape{"NineBySixteen", 720, 1280}, Shape{"NineByNineteenAndAHalf", 720, 1560},
                                           Shape{"NineByTwenty", 720, 1600}, Shape{"ThreeByFour", 960, 1280},
                                           Shape{"Landscape", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });
