// The main menu, the settings window and the small buttons that reach the
// online services and pages.
#include "ScreensTest.h"

#include "audio/ButtonSoundPlayer.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace {
using GameState = TavrinGameManager::GameState;

// Clicks through the main menu and the settings window and checks what the player sees next to
// what the game and the scripted services record. Several tests go through real play to reach a
// screen, while others switch the menu object on directly, as they need its buttons and not the
// way there. TextOf expects an object that has a Text component. Animations run on stepped frames,
// so the waits between clicks are part of the tests.
std::string TextOf(GameObject* go) { return go->GetComponent<Text>()->text; }
}  // namespace

using Menus = ScreensTest;

TEST_F(Menus, EveryButtonOfTheScenePlaysTheClickSound) {
    Launch();
    Frames(1);
    int buttons = 0;
    World::ForEachObject([&](GameObject* go) {
        if (!go->GetComponent<Button>()) return;
        ++buttons;
        EXPECT_NE(go->GetComponent<ButtonSoundPlayer>(), nullptr) << go->Path();
    });
    // Without this a walk that found no buttons would pass, since the check above would not run at
    // all.
    EXPECT_GT(buttons, 30);
}

TEST_F(Menus, TheMainMenuShowsTheBestAndTheGamesAndItsPlayButtonResumesTheGame) {
    LaunchIntoLastMove();
    EXPECT_FALSE(IsActive("GUI/MainMenuGUI")) << "a game starts at once";
    Click("GUI/InGameGUI/PauseButton");
    Click("GUI/PauseGUI/Panel/MenuButton");
    ASSERT_TRUE(IsActive("GUI/MainMenuGUI"));
    EXPECT_EQ(TavrinGameManager::instance->gameState, GameState::menu);
    EXPECT_FALSE(Platform::scriptedAds()->IsBannerVisible());
    // The pause screen stops time, so going on to the menu has to start it again.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(TextOf(Object("GUI/MainMenuGUI/BestBox/HighscoreText")), "BEST 0") << "caption, then the best";
    EXPECT_EQ(TextOf(Object("GUI/MainMenuGUI/GamesPlayed")), "GAMES PLAYED: 1");

    // Kept so that the board saved after PLAY can be compared with it; a new game would not be
    // expected to leave it unchanged.
    std::string board = PlayerPrefs::GetString("LAST_GRID_STATE");
    Click("GUI/MainMenuGUI/PlayButton");
    EXPECT_FALSE(IsActive("GUI/MainMenuGUI"));
    EXPECT_EQ(TavrinGameManager::instance->gameState, GameState::game);
    EXPECT_TRUE(Platform::scriptedAds()->IsBannerVisible());
    EXPECT_EQ(PlayerPrefs::GetString("LAST_GRID_STATE"), board) << "the saved game is resumed";
    EXPECT_EQ(ScoreHandler::instance->score, 30);
    EXPECT_EQ(ScoreHandler::instance->numberOfGames, 2);
}

TEST_F(Menus, TheSettingsWindowGrowsInAndShrinksAway) {
    Launch();
    Frames(1);
    // The menu is put up by hand here, so the game state has to be set along with it.
    TavrinGameManager::instance->gameState = GameState::menu;
    Object("GUI/MainMenuGUI")->SetActive(true);
    Click("GUI/MainMenuGUI/Row/SettingsButton");
    ASSERT_TRUE(IsActive("GUI/SettingsWindow"));
    Transform* body = Object("GUI/SettingsWindow/Window")->transform();
    EXPECT_GT(body->localScale.x, 0.0f);
    EXPECT_LT(body->localScale.x, 1.0f) << "still growing";
    // Eight frames of a sixtieth are about 0.13 s, just past the animation's end, so the scale
    // must be exactly one.
    Frames(8);   // 0.12 s
    EXPECT_EQ(body->localScale, Vector3::one());
    Click("GUI/SettingsWindow/Window/CloseButton");
    Frames(8);
    EXPECT_FALSE(IsActive("GUI/SettingsWindow"));
    // Ends at zero, the size from which the next opening grows.
    EXPECT_EQ(body->localScale, Vector3::zero());
}

TEST_F(Menus, TheButtonsReachTheLeaderboardThePagesAndTheMailComposer) {
    Launch();
    Frames(1);
    PlayerPrefs::SetInt("scoreBest", 321);
    Object("GUI/MainMenuGUI")->SetActive(true);
    Click("GUI/MainMenuGUI/Row/LeaderboardButton");
    Click("GUI/MainMenuGUI/Row/SettingsButton");
    // Lets the window finish growing, so that its buttons are in place before they are clicked.
    Frames(10);
    Click("GUI/SettingsWindow/Window/FacebookButton");
    Click("GUI/SettingsWindow/Window/TwitterButton");
    Click("GUI/SettingsWindow/Window/EmailButton");

    auto services = Platform::ServicesAsJson();
    auto& calls = services["gameServices"];
    // Guards the size() - 2 below, which is unsigned and would wrap round on a shorter list.
    ASSERT_GE(calls.size(), 2u);
    // The last two calls are compared, since the launch may have made others: the best is sent
    // before the board is shown, so the player's own score can be on it.
    EXPECT_EQ(calls[calls.size() - 2].value("call", ""), "reportScore");
    EXPECT_EQ(calls[calls.size() - 2].value("score", 0), 321);
    EXPECT_EQ(calls.back().value("call", ""), "showLeaderboard");
    // The whole list is compared, so an extra page, a missing one or a different order fails.
    EXPECT_EQ(services["urls"], nlohmann::json({"https://www.facebook.com/blockpuzzle.game",
                                                "https://twitter.com/blockpuzzlegame",
                                                "mailto:support@blockpuzzle.example"}));
}

TEST_F(Menus, HoldingTheReviewButtonHidesTheGameOverPanelUntilReleased) {
    LaunchIntoLastMove();
    PlayerPrefs::SetInt("adsVideoWatchedTimes", 1);
    PlayTheLastMove();
    Frames(300);
    const char* panel = "GUI/InGameGUI/GameOverPopup/Panel";
    ASSERT_TRUE(IsActive(panel));
    // The point is taken once, so the finger goes up exactly where it went down.
    Vector2 at = Object("GUI/InGameGUI/GameOverPopup/ReviewButton")->GetComponent<RectTransform>()->GetScreenCenter();
    // Finger down and up are queued apart because a click would release at once, and the panel has
    // to be seen hidden while the hold lasts.
    Input::QueueFingerDown(0, at);
    Frames(30);
    EXPECT_FALSE(IsActive(panel));
    Input::QueueFingerUp(0, at);
    Frames(1);
    EXPECT_TRUE(IsActive(panel));
}
