// The sound button and the click sound of buttons.
#include "GameTest.h"

#include "audio/ButtonSoundPlayer.h"
#include "screens/SoundButton.h"
#include "audio/SoundsManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"

class SoundButtons : public GameTest {
protected:
    // The image and the button are added first, so they are there when the sound button joins
    // them. The sprites are set after it has been added, so a test runs a frame before it looks at
    // the image.
    SoundButton* CreateSoundButton() {
        GameObject* go = GameObject::Create("SoundButton");
        image = go->AddComponent<Image>();
        go->AddComponent<Button>();
        auto* b = go->AddComponent<SoundButton>();
        b->musicON = Resources::Load<Sprite>("Sprites/icon_sound_on");
        b->musicOFF = Resources::Load<Sprite>("Sprites/icon_sound_off");
        return b;
    }
    // Set by CreateSoundButton and null until then. The game object owns the component, so this
    // pointer must not be used after that object is gone.
    Image* image = nullptr;
};

// One stored preference with the switch state it must lead to and the text that must be stored
// afterwards.
struct StartCase {
    const char* name;
    const char* stored;   // nullptr: no preference
    bool on;
    const char* after;
};

class SoundButtonStart : public SoundButtons, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SoundButtonStart, ShowsAndRewritesTheStoredSwitch) {
    const StartCase& c = GetParam();
    // The preference has to be in place before the button exists, since the button takes its first
    // state from it.
    if (c.stored) PlayerPrefs::SetString("audioEnabled", c.stored);
    SoundButton* b = CreateSoundButton();
    Frames(1);
    EXPECT_EQ(SoundsManager::audioEnabled, c.on);
    EXPECT_EQ(image->sprite.get(), c.on ? b->musicON.get() : b->musicOFF.get());
    EXPECT_EQ(PlayerPrefs::GetString("audioEnabled"), c.after);
}

// A missing preference counts as on and is written out as "1". An unknown text such as "x" counts
// as off and is replaced by "0", although the volume check in SoundsTest.cpp leaves the sound on
// for the same text.
INSTANTIATE_TEST_SUITE_P(, SoundButtonStart,
                         ::testing::Values(StartCase{"Missing", nullptr, true, "1"}, StartCase{"On", "1", true, "1"},
                                           StartCase{"Off", "0", false, "0"}, StartCase{"Unknown", "x", false, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// No preference is stored, so the button begins switched on: the first press stores "0" and the
// second "1". Preference, static flag and sprite are checked together because they must change
// together.
TEST_F(SoundButtons, PressingTwiceReturnsToTheFirstState) {
    SoundButton* b = CreateSoundButton();
    Frames(1);
    b->OnClick();
    EXPECT_EQ(PlayerPrefs::GetString("audioEnabled"), "0");
    EXPECT_FALSE(SoundsManager::audioEnabled);
    EXPECT_EQ(image->sprite.get(), b->musicOFF.get());
    b->OnClick();
    EXPECT_EQ(PlayerPrefs::GetString("audioEnabled"), "1");
    EXPECT_TRUE(SoundsManager::audioEnabled);
    EXPECT_EQ(image->sprite.get(), b->musicON.get());
}

// The scene is launched to provide the sounds manager. After the wait the player component is
// disabled, yet the click must still sound, so playing it cannot depend on the component staying
// enabled.
TEST_F(SoundButtons, AClickPlayerMakesItsButtonPlayTheClickSound) {
    Launch();
    GameObject* go = GameObject::Create("Button");
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    auto* player = go->AddComponent<ButtonSoundPlayer>();
    Frames(120);
    EXPECT_FALSE(player->enabled());
    button->onClick.Invoke();
    bool playing = SoundSources("button_click") > 0;
    EXPECT_TRUE(playing);
}
