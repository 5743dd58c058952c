// Ending a game from the pause screen: END GAME asks ONE MORE CHANCE?; YES
// plays on, NO ends the game, and the game-over popup's SHARE leads on to the
// game-over screen with the board's picture.
#include "ScreensTest.h"

#include "runtime/core/GameObject.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/Platform.h"
#include "runtime/render/Renderer.h"
#include "services/ScreenshotShareManager.h"
#include "runtime/ui/RawImage.h"

using OneMoreChance = ScreensTest;

TEST_F(OneMoreChance, ThePauseScreensEndGameAsksFirstAndNoEndsTheGame) {
    ASSERT_TRUE(Renderer::Install(true));
    LaunchIntoLastMove();
    TavrinGameManager* manager = TavrinGameManager::instance;
    Click("GUI/InGameGUI/PauseButton");
    Click("GUI/PauseGUI/Panel/EndGameButton");
    EXPECT_FALSE(IsActive("GUI/PauseGUI"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(IsActive("GUI/OneMoreChanceGUI"));
    Click("GUI/OneMoreChanceGUI/Panel/YesButton");
    EXPECT_FALSE(IsActive("GUI/OneMoreChanceGUI"));
    EXPECT_EQ(manager->gameState, TavrinGameManager::GameState::game) << "YES plays on";

    Click("GUI/InGameGUI/PauseButton");
    Click("GUI/PauseGUI/Panel/EndGameButton");
    Click("GUI/OneMoreChanceGUI/Panel/NoButton");
    EXPECT_TRUE(manager->oneMoreChanceUsed);
    EXPECT_EQ(manager->gameState, TavrinGameManager::GameState::gameover);
    Frames(300);
    ASSERT_TRUE(IsActive("GUI/InGameGUI/GameOverPopup"));

    Click("GUI/InGameGUI/GameOverPopup/Panel/ShareButton");
    Frames(20);
    EXPECT_TRUE(IsActive("GUI/GameOverGUI"));
    EXPECT_FALSE(IsActive("GUI/InGameGUI/GameOverPopup"));
    ASSERT_TRUE(ScreenshotShareManager::instance->mainScreenshot);
    EXPECT_EQ(Object("GUI/GameOverGUI/Panel/Preview")->GetComponent<RawImage>()->texture.get(),
              ScreenshotShareManager::instance->mainScreenshot.get());
    EXPECT_TRUE(Platform::share().CallsAsJson().empty()) << "the popup's SHARE only leads to the screen";
    Renderer::Uninstall();
}
