// The watch-video panel takes one answer: once the player has said
// "No, thanks", the watch button does nothing while the panel leaves.
#include "ScreensTest.h"

#include "runtime/core/GameObject.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/ui/RectTransform.h"

class WatchVideoPanelAnswer : public ScreensTest, public ::testing::WithParamInterface<int> {};

// Pressed while the panel holds still with its message (20 frames) and while the panel itself leaves (100).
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

// The message rides on the panel: it keeps its place on it, inside the panel's
// sides, until the panel is gone.
using WatchVideoPanelLeaving = ScreensTest;

TEST_F(WatchVideoPanelLeaving, AfterNoThanksTheMessageStaysOnThePanelUntilItIsGone) {
    BringUpTheContinueOffer();
    auto rectOf = [](const char* path) { return Object(path)->GetComponent<RectTransform>(); };
    auto panel = rectOf("GUI/WatchVideoToGoon/Bg");
    auto message = rectOf("GUI/WatchVideoToGoon/Bg/MessageHolder/Message");
    const float offset = message->GetScreenRect().center.x - panel->GetScreenRect().center.x;
    Click("GUI/WatchVideoToGoon/Bg/DeclineButton");
    int frames = 0;
    for (; IsActive("GUI/WatchVideoToGoon") && frames < 400; ++frames) {
        Bounds onPanel = panel->GetScreenRect(), shown = message->GetScreenRect();
        EXPECT_NEAR(shown.center.x - onPanel.center.x, offset, 0.01f) << "frame " << frames;
        EXPECT_GE(shown.min().x, onPanel.min().x - 0.01f) << "frame " << frames;
        EXPECT_LE(shown.max().x, onPanel.max().x + 0.01f) << "frame " << frames;
        Frames(1);
    }
    EXPECT_LT(frames, 400) << "the panel goes";
}
