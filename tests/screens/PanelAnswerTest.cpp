// The watch-video panel takes one answer: once the player has said
// "No, thanks", the watch button does nothing while the panel leaves.
#include "ScreensTest.h"

#include "game/TavrinGameManager.h"
#include "platform/Platform.h"
#include "platform/ScriptedAds.h"

class WatchVideoPanelAnswer : public ScreensTest, public ::testing::WithParamInterface<int> {};

// Pressed while the message slides out (20 frames) and while the panel itself leaves (100).
TEST_P(WatchVideoPanelAnswer, AfterNoThanksTheWatchButtonPlaysNoVideo) {
    BringUpTheContinueOffer();
    Click("GUI/WatchVideoToGoon/Bg/DeclineButton");
    Frames(GetParam());
    ASSERT_TRUE(IsActive("GUI/WatchVideoToGoon/Bg/WatchButton"));
    Click("GUI/WatchVideoToGoon/Bg/WatchButton");
    for (int f = 0; f < 300; ++f) {
        Frames(1);
        GameOverSoundsStarted();
    }
    EXPECT_EQ(AdsCalls("rewarded.show"), 0);
    EXPECT_EQ(GameOverSoundsStarted(), 1);
    EXPECT_TRUE(IsActive("GUI/InGameGUI/GameOverPopup"));
    EXPECT_EQ(TavrinGameManager::instance->gameState, TavrinGameManager::GameState::gameover);
}

INSTANTIATE_TEST_SUITE_P(, WatchVideoPanelAnswer, ::testing::Values(20, 100));
