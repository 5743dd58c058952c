// Escape (and the back key) walks back through the screens as their own
// back buttons do, and asks before leaving the game from the main menu.
#include "ScreensTest.h"
#include "runtime/core/Application.h"

#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/platform/ScriptedDialogs.h"

namespace {
// Brings the game to a given screen, presses a key and checks which screen goes, which one is
// shown afterwards and how fast time then runs. The table-driven test covers the screens that
// simply lead back, while the plain tests cover the main menu's quit dialog and a key with no such
// role. Adverts and dialogs are scripted, so a test decides when an advert is loaded and what the
// player answers.
constexpr const char* kHud = "GUI/InGameGUI";
constexpr const char* kPauseScreen = "GUI/PauseGUI";
constexpr const char* kStartOver = "GUI/InGameGUI/PausePopup";
constexpr const char* kGameOverPopup = "GUI/InGameGUI/GameOverPopup";
constexpr const char* kPanel = "GUI/WatchVideoToGoon";
constexpr const char* kMainMenu = "GUI/MainMenuGUI";
constexpr const char* kSettings = "GUI/SettingsWindow";
constexpr const char* kTutorial = "Tutorial/Display";

enum class From { Play, PauseScreen, Tutorial, StartOverPopup, GameOverPopup, WatchVideoPanel, Settings };

struct BackCase {
    const char* name;
    From from;
    const char* key;
    const char* shown;   // the screen the key leaves (none: play, which stays under the pause screen)
    const char* after;   // what is shown once it has gone back
    float timeScaleAfter;
};
}  // namespace

class BackKey : public ScreensTest {
protected:
    void Press(const char* key = "escape") {
        // The key waits in the input queue until a frame runs, so one frame is stepped here for
        // the game to see it.
        Input::QueueKey(key);
        Frames(1);
    }
    bool FramesUntilShown(const char* path, int limit = 900) {
        // Looks before each step, so a screen that is already shown costs no frames; after the
        // limit the caller gets false.
        for (int f = 0; f < limit && !IsActive(path); ++f) Frames(1);
        return IsActive(path);
    }
    void OpenMainMenu() {
        Launch();
        Frames(2);
        // A launch goes straight into play, so the main menu is reached through the pause screen.
        Click("GUI/InGameGUI/PauseButton");
        Click("GUI/PauseGUI/Panel/MenuButton");
        Frames(2);
    }
    void Open(From from) {
        switch (from) {
        case From::Play: Launch(); Frames(2); break;
        case From::PauseScreen: Launch(); Frames(2); Click("GUI/InGameGUI/PauseButton"); break;
        case From::Tutorial: Launch(); Frames(2); Click("GUI/InGameGUI/TutorialButton"); Frames(30); break;
        case From::StartOverPopup: Launch(); Frames(2); Click("GUI/InGameGUI/StartOverButton"); Frames(20); break;
        case From::GameOverPopup:
            LaunchIntoLastMove();
            PlayTheLastMove();
            // The result is not used here, because the test itself asserts that the case's screen
            // is shown before it presses the key.
            FramesUntilShown(kGameOverPopup);
            Frames(60);
            break;
        case From::WatchVideoPanel:
            LaunchIntoLastMove();
            // The advert has to be loaded before the last move is played: that is what brings up
            // the watch-video panel here, where the case above gets the game-over popup.
            Platform::scriptedAds()->Deliver("loaded");
            Platform::scriptedAds()->Flush();
            PlayTheLastMove();
            Frames(60);
            break;
        case From::Settings: OpenMainMenu(); Click("GUI/MainMenuGUI/Row/SettingsButton"); Frames(20); break;
        }
    }
    static int DialogsOpen() { return Platform::scriptedDialogs()->OpenCount(); }
};

class BackKeyPath : public BackKey, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyPath, GoesBackToTheScreenUnderneath) {
    const BackCase& c = GetParam();
    Open(c.from);
    if (c.shown) {
        ASSERT_TRUE(IsActive(c.shown)) << c.shown;
    }
    Press(c.key);
    // Both halves are needed, since the old screen may still be fading out when the new one is
    // already active. Play has no screen to leave, so its first half holds at once.
    auto wentBack = [&] { return (!c.shown || !IsActive(c.shown)) && IsActive(c.after); };
    for (int f = 0; f < 600 && !wentBack(); ++f) Frames(1);   // fades and slides end
    if (c.shown) {
        // Checked again after the loop, so that a run which used up its 600 frames reports which
        // half failed.
        EXPECT_FALSE(IsActive(c.shown)) << c.shown;
    }
    EXPECT_TRUE(IsActive(c.after)) << c.after;
    EXPECT_EQ(Time::timeScale(), c.timeScaleAfter);
    EXPECT_EQ(DialogsOpen(), 0);
    EXPECT_FALSE(Application::IsQuitRequested());
}

// The empty first argument leaves the suite without a prefix, and the function at the end names
// each test after its case, so the names must be unique and usable in a test name.
INSTANTIATE_TEST_SUITE_P(, BackKeyPath, ::testing::Values(
    BackCase{"PlayToPause", From::Play, "escape", nullptr, kPauseScreen, 0},
    BackCase{"PlayToPauseByTheBackKey", From::Play, "ac back", nullptr, kPauseScreen, 0},
    BackCase{"PauseBackToPlay", From::PauseScreen, "escape", kPauseScreen, kHud, 1},
    BackCase{"TutorialIsSkipped", From::Tutorial, "escape", kTutorial, kHud, 1},
    BackCase{"StartOverPopupBackToPlay", From::StartOverPopup, "escape", kStartOver, kHud, 1},
    BackCase{"GameOverPopupToMainMenu", From::GameOverPopup, "escape", kGameOverPopup, kMainMenu, 1},
    BackCase{"WatchVideoPanelDeclines", From::WatchVideoPanel, "escape", kPanel, kGameOverPopup, 1},
    BackCase{"SettingsBackToMainMenu", From::Settings, "escape", kSettings, kMainMenu, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackKey, OnTheMainMenuAsksBeforeQuittingAndStaysWhenTold) {
    OpenMainMenu();
    ASSERT_TRUE(IsActive(kMainMenu));
    Press();
    ASSERT_EQ(DialogsOpen(), 1);
    // Pressed while the dialog is still open, so the count must stay at 1.
    Press();
    EXPECT_EQ(DialogsOpen(), 1) << "a second press opens no second dialog";
    ASSERT_TRUE(Platform::scriptedDialogs()->Answer(1));   // stay
    Frames(1);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_TRUE(IsActive(kMainMenu));

    Press();
    ASSERT_EQ(DialogsOpen(), 1) << "asks again after staying";
    ASSERT_TRUE(Platform::scriptedDialogs()->Answer(0));   // quit
    EXPECT_TRUE(Application::IsQuitRequested());
    // Takes the request back so that it does not stand for later tests in this process; the
    // table-driven test expects none.
    Application::ClearQuit();
}

TEST_F(BackKey, OtherKeysDoNothing) {
    Launch();
    Frames(2);
    Press("space");
    Frames(30);
    EXPECT_FALSE(IsActive(kPauseScreen));
    EXPECT_FALSE(IsActive(kStartOver));
}
