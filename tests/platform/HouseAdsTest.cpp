// The desktop's house adverts in the real game: loads on the SDK thread after
// their delay (or failing), the banner strip below the hand, the interstitial
// and the rewarded video's cards with their close buttons and countdown, and
// the cover keeping every touch from the game below.
#include <chrono>
#include <thread>

#include "../screens/ScreensTest.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/core/GameObject.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "runtime/platform/HouseAds.h"
#include "runtime/platform/Platform.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"
#include "services/CAdMobManager.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace {
// Plays the running game against a HouseAds installed by the test, so that requests, SDK events
// and the cards on screen are checked together. Install has to come before the launch, because the
// scene start already asks for adverts. From then on the tests alternate two kinds of waiting:
// Flush lets events from the SDK thread arrive, and Frames lets the main thread act on them and
// redraw. The helpers build on each other, from launching to running out of moves to starting and
// closing the video. Results are read from the scene objects, the log and the board in
// Grid::instance.
constexpr int kPanelSettles = 60;
constexpr int kVideoFrames = 5 * 60;   // the house video's countdown, at 1/60 s a frame
const char* const kWatch = "GUI/WatchVideoToGoon/Bg/WatchButton";
const char* const kPanel = "GUI/WatchVideoToGoon";
const char* const kVideo = "HouseAds/RewardedVideo";
const char* const kVideoClose = "HouseAds/RewardedVideo/CloseButton";
const char* const kInterstitial = "HouseAds/Interstitial";
const char* const kBanner = "HouseAds/Banner";

int FilledCells() {
    int n = 0;
    for (auto& cell : Grid::instance->gridPieces) n += cell->isFilled;
    return n;
}
}  // namespace

class HouseAdsInGame : public ScreensTest {
protected:
    // The tutorial flag is set before a test launches the game, so the scene start finds it
    // already in place.
    void SetUp() override {
        ScreensTest::SetUp();
        PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    }
    // The house SDK in place of the scripted one; the loads of the scene start
    // are done once the first frame has run and the SDK is flushed.
    static HouseAds& Install(double delay = 0, bool fail = false) {
        HouseAdsSettings settings;
        settings.loadDelaySeconds = delay;
        settings.failLoads = fail;
        Platform::InstallAds(std::make_unique<HouseAds>(settings));
        // The unique_ptr has been moved away by now, so the reference has to come from the
        // registered instance.
        return *HouseAds::Installed();
    }
    // Suits installs without a delay: Flush does not sit out a load that is still waiting for its
    // time. The last frame gives the main thread a turn after the events have come.
    void LaunchAndLoad() {
        LaunchIntoLastMove();
        Platform::ads().Flush();
        Frames(1);
    }
    // The offer depends on a loaded video, so that is asserted before the last move; without one
    // the game goes straight to its end. The ASSERT macros return without a value, which is why
    // these helpers return void.
    void RunOutOfMovesWithTheOffer() {
        LaunchAndLoad();
        ASSERT_TRUE(Platform::ads().IsRewardedVideoLoaded());
        PlayTheLastMove();
        Frames(kPanelSettles);
        ASSERT_TRUE(IsActive(kPanel));
    }
    // Expects the offer panel to be open, since the watch button belongs to it.
    void StartTheVideo() {
        Click(kWatch);
        Platform::ads().Flush();
        ASSERT_TRUE(IsActive(kVideo));
    }
    static std::string Countdown() { return Object("HouseAds/RewardedVideo/Countdown")->GetComponent<Text>()->text; }
    // The click closes the card, Flush brings in the closed event from the SDK thread, and the
    // frame lets the game respond to it.
    void CloseTheVideo() {
        Click(kVideoClose);
        Platform::ads().Flush();
        Frames(1);
    }
};

// Building the adverts' screen is no part of the first frame, which the
// player waits for at start; the second frame has it.
TEST_F(HouseAdsInGame, TheAdvertsScreenIsMadeInTheSecondFrame) {
    Install();
    Launch();
    Frames(1);
    EXPECT_EQ(GameObject::Find("HouseAds"), nullptr);
    Frames(1);
    EXPECT_NE(GameObject::Find("HouseAds"), nullptr);
}

TEST_F(HouseAdsInGame, AVideoWatchedToTheEndOfItsCountdownContinuesTheGame) {
    Install();
    RunOutOfMovesWithTheOffer();
    // Continuing the game empties some cells, so a lower count later on is the sign that it
    // happened.
    int filledBefore = FilledCells();
    StartTheVideo();
    EXPECT_EQ(Countdown(), "Reward in 5 s");
    EXPECT_TRUE(Debug::HasLine("HandleRewardBasedVideoStarted event received"));
    Frames(kVideoFrames / 2);
    // After 150 of the 300 frames 2.5 s remain, which the card shows as the whole number 3.
    EXPECT_EQ(Countdown(), "Reward in 3 s");
    EXPECT_FALSE(Debug::HasLine("成功：  2222222222222222222222222222222"));
    // The two halves plus one make 301 frames, one more than the countdown takes, so it has surely
    // run out.
    Frames(kVideoFrames / 2 + 1);
    Platform::ads().Flush();
    EXPECT_TRUE(Debug::HasLine("成功：  2222222222222222222222222222222"));
    EXPECT_EQ(Countdown(), "Reward earned! Close to continue");
    EXPECT_TRUE(IsActive(kVideo)) << "the card stays until the player closes it";
    // Earning the reward leaves the board alone; the cells are cleared only after the card is
    // closed.
    EXPECT_EQ(FilledCells(), filledBefore);

    CloseTheVideo();
    EXPECT_FALSE(IsActive(kVideo));
    EXPECT_EQ(Grid::instance->adsVideoWatchedTimes, 1);
    EXPECT_LT(FilledCells(), filledBefore);
    Frames(kPanelSettles);
    EXPECT_FALSE(IsActive(kPanel));
    // Waits for the load that was asked for after the video had been used.
    Platform::ads().Flush();
    EXPECT_TRUE(Platform::ads().IsRewardedVideoLoaded()) << "the next video was asked for and has come";
}

TEST_F(HouseAdsInGame, AVideoClosedBeforeTheEndGivesNoReward) {
    Install();
    RunOutOfMovesWithTheOffer();
    int filledBefore = FilledCells();
    StartTheVideo();
    // Stops at 290 of 300 frames, ten short of the reward.
    Frames(kVideoFrames - 10);
    CloseTheVideo();
    // Runs a whole countdown's length after the close, so a countdown still going behind the
    // closed card would show up as a reward.
    Frames(kVideoFrames);
    Platform::ads().Flush();
    EXPECT_FALSE(Debug::HasLine("成功：  2222222222222222222222222222222"));
    // The close must be reported even without a reward; this also proves that events did get
    // through, so the missing reward line means something.
    EXPECT_TRUE(Debug::HasLine("关闭：  33333333333333333333333333333"));
    EXPECT_EQ(Grid::instance->adsVideoWatchedTimes, 0);
    EXPECT_EQ(FilledCells(), filledBefore);
    EXPECT_TRUE(IsActive(kPanel)) << "the player may watch again or decline";
}

TEST_F(HouseAdsInGame, NoTouchReachesTheGameWhileACardCoversTheScreen) {
    Install();
    LaunchAndLoad();
    CAdMobManager::s_oAdMobManager->showInterstitial();
    Frames(1);
    ASSERT_TRUE(IsActive(kInterstitial));
    // The position is kept because a piece could stay in the hand and still have been moved by the
    // drag.
    Vector3 home = PieceAt(0)->transform()->position();
    DragPieceToCell(0, 0, 1);
    ASSERT_NE(PieceAt(0), nullptr) << "the piece was placed under the card";
    EXPECT_EQ(PieceAt(0)->transform()->position(), home) << "the piece was not picked up";
    EXPECT_FALSE(CellAt(0, 1)->isFilled);
    Click("GUI/InGameGUI/PauseButton");
    EXPECT_FALSE(IsActive("GUI/PauseGUI")) << "the buttons below get no press";

    // Escape closes the card (as a phone's back button does) and goes no further.
    Input::QueueKey("escape");
    // The queued key is handled in this frame, the closed event arrives with Flush, and the next
    // frame shows the result.
    Frames(1);
    Platform::ads().Flush();
    Frames(1);
    EXPECT_FALSE(IsActive(kInterstitial));
    EXPECT_FALSE(IsActive("GUI/PauseGUI"));
    // This fills the same cell (0, 1) that the drag could not, so it was the card that stopped the
    // drag and not the move itself.
    PlayTheLastMove();
    EXPECT_TRUE(CellAt(0, 1)->isFilled) << "play goes on once the card is closed";
}

TEST_F(HouseAdsInGame, TheClosedInterstitialIsDestroyedAndTheNextOneLoads) {
    Install();
    LaunchAndLoad();
    CAdMobManager::s_oAdMobManager->showInterstitial();
    Frames(1);
    EXPECT_FALSE(Platform::ads().IsInterstitialLoaded()) << "a shown interstitial is used up";
    Click("HouseAds/Interstitial/CloseButton");
    Platform::ads().Flush();   // the closed event, then the new load (no delay here)
    Platform::ads().Flush();
    EXPECT_TRUE(Platform::ads().IsInterstitialLoaded());
}

TEST_F(HouseAdsInGame, TheBannerIsAStripBelowTheHandShownWithTheHeadsUpDisplay) {
    Install();
    LaunchAndLoad();
    Frames(1);
    ASSERT_TRUE(IsActive(kBanner));
    Bounds strip = Object(kBanner)->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_EQ(strip.min().y, 0.0f);
    EXPECT_EQ(strip.size.x, 720.0f);
    for (int point = 0; point < 3; ++point) {
        Bounds slot = SpawnPoint(point)->GetComponent<SpriteRenderer>()->bounds();
        // The slot's bounds are in world units and the strip's in screen pixels, so the slot's
        // lower edge is converted before the two are compared.
        float slotBottom = Camera::main()->WorldToScreenPoint(Vector3(slot.min().x, slot.min().y, 0)).y;
        EXPECT_LT(strip.max().y, slotBottom) << "the banner covers spawn point " << point;
    }
    CAdMobManager::s_oAdMobManager->hideBanner();
    Frames(1);
    EXPECT_FALSE(IsActive(kBanner));
}

TEST_F(HouseAdsInGame, LoadsTakeTheirDelayOnTheSdkThread) {
    Install(0.25);
    LaunchIntoLastMove();
    Frames(1);
    // Flush covers what has been delivered so far and returns although the loads are still
    // pending.
    Platform::ads().Flush();
    EXPECT_FALSE(Platform::ads().IsRewardedVideoLoaded()) << "still loading";
    EXPECT_FALSE(HouseAds::Installed()->IsBannerShown());
    // The delay runs on the real clock and not on game frames, so the test really sleeps: 400 ms
    // against a delay of 250 ms leaves 150 ms to spare.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Platform::ads().Flush();
    EXPECT_TRUE(Platform::ads().IsRewardedVideoLoaded());
    EXPECT_TRUE(Platform::ads().IsInterstitialLoaded());
    // Asks the SDK and not the scene, as no frame has run since the banner loaded.
    EXPECT_TRUE(HouseAds::Installed()->IsBannerShown());
    EXPECT_TRUE(Debug::HasLine("HandleRewardBasedVideoLoaded event received"));
}

TEST_F(HouseAdsInGame, FailingLoadsReportNoFillAndOfferNoContinue) {
    Install(0, true);
    LaunchAndLoad();
    EXPECT_TRUE(Debug::HasLine(std::string("HandleRewardBasedVideoFailedToLoad event received with message: ") +
                               HouseAds::kNoFill));
    EXPECT_FALSE(Platform::ads().IsRewardedVideoLoaded());
    EXPECT_FALSE(IsActive(kBanner));
    // With no video to offer, the last move leads to the game over without the panel in between.
    PlayTheLastMove();
    Frames(kPanelSettles);
    EXPECT_FALSE(IsActive(kPanel));
    EXPECT_TRUE(Debug::HasLine("GAME OVER"));
    CAdMobManager::s_oAdMobManager->showInterstitial();
    Frames(1);
    EXPECT_FALSE(IsActive(kInterstitial)) << "nothing loaded, nothing shown";
}
