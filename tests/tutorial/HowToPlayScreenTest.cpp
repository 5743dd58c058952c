// The how-to-play screen, opened from the settings window: time stands still
// while it is open, its sound button is the master volume only.
#include "../screens/ScreensTest.h"

#include "runtime/audio/AudioListener.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "game/TavrinGameManager.h"
#include "runtime/input/Input.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/ButtonImage.h"
#include "tutorial/TutorialGUI.h"

// Walks the real menus to the how-to-play screen and checks what opening, closing, muting and
// going home do to the rest of the game. The fixture's opening helper launches the game, puts it
// in the menu state and clicks through the settings window, so a test that cares about a stored
// preference writes it before calling the helper. After that the tests act through clicks or a
// queued key, run frames, and read time, volume, active objects and preferences back.
class HowToPlayScreen : public ScreensTest {
protected:
    void OpenFromTheSettingsWindow() {
        Launch();
        // One frame runs first, so the menu state forced below is set after the scene's first
        // Start pass and not before it.
        Frames(1);
        TavrinGameManager::instance->gameState = TavrinGameManager::GameState::menu;
        Object("GUI/MainMenuGUI")->SetActive(true);
        Click("GUI/MainMenuGUI/Row/SettingsButton");
        Frames(10);
        Click("GUI/SettingsWindow/Window/HowToPlayRow/HowToPlayButton");
        ASSERT_TRUE(IsActive("GUI/TutorialGUI"));
    }
    // Gives an empty string when the button has no image or the image has no sprite, so a missing
    // icon shows up as a failed comparison and not as a null access.
    static std::string SoundFace() {
        Image* face = ButtonImage(Object("GUI/TutorialGUI/Panel/SoundButton")->GetComponent<Button>());
        return face && face->sprite ? face->sprite->resourcePath : "";
    }
};

TEST_F(HowToPlayScreen, OpensFromTheSettingsWindowWithTimeStoppedAndCloses) {
    PlayerPrefs::SetString("audioEnabled", "1");
    OpenFromTheSettingsWindow();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("TUTORIALSHOWN"), 1);
    // Read after the screen is open. At a time scale of 0 the 30 frames add exactly nothing, which
    // is why the floats can be compared for equality.
    float gameTime = Time::time();
    Frames(30);
    EXPECT_EQ(Time::time(), gameTime) << "game time stands still";
    EXPECT_EQ(SoundFace(), "Sprites/icon_sound_on");
    Click("GUI/TutorialGUI/Panel/CloseButton");
    EXPECT_FALSE(IsActive("GUI/TutorialGUI"));
    EXPECT_TRUE(IsActive("GUI/SettingsWindow")) << "back where it was opened";
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(HowToPlayScreen, EscapeClosesItBeforeTheSettingsWindow) {
    OpenFromTheSettingsWindow();
    Input::QueueKey("escape");
    Frames(2);
    EXPECT_FALSE(IsActive("GUI/TutorialGUI"));
    EXPECT_TRUE(IsActive("GUI/SettingsWindow"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(HowToPlayScreen, TheSoundButtonTogglesTheVolumeAndLeavesTheGamesSoundSwitchAlone) {
    PlayerPrefs::SetString("audioEnabled", "1");
    OpenFromTheSettingsWindow();
    Click("GUI/TutorialGUI/Panel/SoundButton");
    Frames(3);   // the sounds manager sets the volume from "audioEnabled" every frame
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(SoundFace(), "Sprites/icon_sound_off");
    // The stored switch still reads "1" while the volume is 0, so the mute has to hold against the
    // sounds manager without being written to the preference.
    EXPECT_EQ(PlayerPrefs::GetString("audioEnabled"), "1");
    Click("GUI/TutorialGUI/Panel/SoundButton");
    Frames(3);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(SoundFace(), "Sprites/icon_sound_on");
    EXPECT_EQ(PlayerPrefs::GetString("audioEnabled"), "1");
}

TEST_F(HowToPlayScreen, HomeReloadsTheSceneAndLeavesNormalTime) {
    OpenFromTheSettingsWindow();
    Click("GUI/TutorialGUI/Panel/HomeButton");
    // Checked before the two frames given to the reload, so normal time is already back at that
    // point.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
    EXPECT_FALSE(IsActive("GUI/TutorialGUI"));
    EXPECT_EQ(PlayerPrefs::GetInt("playTimes"), 2) << "the reloaded scene started a game";
}
