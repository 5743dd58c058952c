// The watch-video panel: how it comes in, and how a granted continue sends it away.
#include "ScreensTest.h"

#include "runtime/core/GameObject.h"
#include "game/GameStateSerializer.h"
#include "game/TavrinGameManager.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/GUIManager.h"
#include "screens/WatchVideoToGoon.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"

namespace {
using GameState = TavrinGameManager::GameState;
constexpr int kWaitFrames = 33;   // 0.55 s

Vector2 PanelAt() { return GUIManager::instance->watchVideoBg->anchoredPosition; }
float OverlayAlpha() { return GUIManager::instance->watchVideoBackgroundOverlay->GetAlpha(); }
bool PanelShown() { return GUIManager::instance->watchVideoToGoon->gameObject()->activeInHierarchy(); }
}  // namespace

using WatchVideoPanel = ScreensTest;

TEST_F(WatchVideoPanel, WaitsOffToTheRightWhileTheOverlayDarkensThenSlidesIn) {
    LaunchIntoLastMove();
    Platform::scriptedAds()->Deliver("loaded");
    Platform::scriptedAds()->Flush();
    PlayTheLastMove();   // the release frame shows the panel
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(TavrinGameManager::instance->gameState, GameState::gameover);
    EXPECT_FALSE(GameStateSerializer::HasToResumeGameState());

    float alpha = OverlayAlpha();
    // The loop stops one frame short of the wait, so frames 1 to 32 must find the panel unmoved
    // and the slide may begin in frame 33.
    for (int f = 1; f < kWaitFrames; ++f) {
        Frames(1);
        EXPECT_EQ(PanelAt(), Vector2(400, 0)) << "frame " << f;
        EXPECT_GT(OverlayAlpha(), alpha) << "frame " << f;
        alpha = OverlayAlpha();
    }
    int slideFrames = 0;
    float x = PanelAt().x;
    // The cap of 60 frames ends the loop if the panel never arrives; the position check after it
    // then fails instead of the test hanging.
    while (PanelAt().x > 0 && slideFrames < 60) {
        Frames(1);
        ++slideFrames;
        // Every frame must bring the panel further left, so a pause or a bounce during the slide
        // fails.
        EXPECT_LT(PanelAt().x, x);
        x = PanelAt().x;
    }
    // The loop also ends when the panel has gone past 0, so this exact comparison is what catches
    // an overshoot.
    EXPECT_EQ(PanelAt(), Vector2(0, 0));
    EXPECT_GE(slideFrames, 15);
    EXPECT_LE(slideFrames, 20) << "about 0.28 s, fast at first and slowing down";
    Frames(30);
    EXPECT_GT(OverlayAlpha(), 0.95f);
    EXPECT_LT(OverlayAlpha(), 1.0f) << "the fade ends without a last step";
    EXPECT_EQ(PanelAt(), Vector2(0, 0));
}

struct HideCase {
    const char* name;
    // The state set before the panel is hidden, and expected unchanged afterwards.
    GameState stateBefore;
};

class PanelHiddenAfterAContinue : public ScreensTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(PanelHiddenAfterAContinue, LeavesTheGameStateAndTheSavedGameAlone) {
    Launch();
    Frames(2);
    GUIManager* gui = GUIManager::instance;
    gui->showWatchVideoToGoon();
    // Longer than the 33 frames of waiting and the at most 20 of sliding, so the panel is at rest
    // when it is sent away.
    Frames(90);
    // State and resume flag are set only once the panel is in, so a difference found at the end
    // must come from hiding it and not from showing it.
    TavrinGameManager::instance->gameState = GetParam().stateBefore;
    GameStateSerializer::SetHasToResumeGameState(true);

    gui->hideWatchVideoToGoon(false);
    // Below any real alpha, -1 means the panel has not been seen hidden yet. Only the first hidden
    // frame replaces it, and if none comes, the comparison with 0.3 fails.
    float alphaWhenHidden = -1;
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        if (!PanelShown() && alphaWhenHidden < 0) alphaWhenHidden = OverlayAlpha();
        // Polled every frame so that a sound which starts and finishes within the 120 frames would
        // still be in the tally read below.
        GameOverSoundsStarted();
    }
    EXPECT_FALSE(PanelShown());
    // The panel came in from 400 on the right and goes out on the other side.
    EXPECT_EQ(PanelAt(), Vector2(-340, 0));
    EXPECT_GT(alphaWhenHidden, 0.3f) << "the panel goes while its overlay is still fading";
    EXPECT_LT(OverlayAlpha(), alphaWhenHidden) << "the fade runs on the screen manager and goes on";
    EXPECT_EQ(TavrinGameManager::instance->gameState, GetParam().stateBefore);
    EXPECT_TRUE(GameStateSerializer::HasToResumeGameState());
    EXPECT_EQ(GameOverSoundsStarted(), 0);
    EXPECT_FALSE(IsActive("GUI/InGameGUI/GameOverPopup"));
    EXPECT_EQ(Interstitials(), 0);
}

INSTANTIATE_TEST_SUITE_P(, PanelHiddenAfterAContinue,
                         ::testing::Values(HideCase{"InPlay", GameState::game}, HideCase{"Over", GameState::gameover}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatchVideoPanel, ASecondPressOfTheDeclineButtonEndsTheGameOnlyOnce) {
    BringUpTheContinueOffer();
    Click("GUI/WatchVideoToGoon/Bg/DeclineButton");
    // The click itself asserts that the button is still shown, so this second press does land on
    // the leaving panel and is not lost on a hidden one.
    Click("GUI/WatchVideoToGoon/Bg/DeclineButton");
    for (int f = 0; f < 300; ++f) {
        Frames(1);
        GameOverSoundsStarted();
    }
    // A game ended twice would show here as a second sound, or below as a second interstitial.
    EXPECT_EQ(GameOverSoundsStarted(), 1);
    EXPECT_EQ(Interstitials(), 1);
}
