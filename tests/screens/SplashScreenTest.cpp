// The splash scene as the game starts on it: the real Splash scene loading the
// real Game scene, headless, with the loader's pace set per test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../game/GameTest.h"
#include "board/Grid.h"
#include "runtime/core/Transform.h"
#include "runtime/core/GameObject.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "screens/SplashScreen.h"
#include "runtime/ui/Image.h"

namespace {
class Splash : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerPrefs::SetInt("TUTORIALCOMPLETED", 1);
    }
    void TearDown() override {
        SceneManager::SetAsyncAssetsPerFrame(6);
        GameTest::TearDown();
    }

    // The splash scene with its minimum time set before its Start runs.
    static void OpenSplash(float minLoadingSeconds, int assetsPerFrame) {
        SceneManager::SetAsyncAssetsPerFrame(assetsPerFrame);
        SceneManager::LoadSceneNow("Splash");
        auto* splash = GameObject::Find("Splash")->GetComponent<SplashScreen>();
        ASSERT_NE(splash, nullptr);
        splash->minLoadingSeconds = minLoadingSeconds;
    }
    static bool OnSplash() { return SceneManager::GetActiveSceneName() == "Splash"; }
    // Frames until the game scene has replaced the splash.
    static int FramesUntilTheGame() {
        int frames = 0;
        while (OnSplash() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // How many sprites, sounds and templates the game scene names: one is
    // loaded per frame at the slowest pace.
    static int GameSceneAssets() {
        SceneManager::SetAsyncAssetsPerFrame(1);
        auto op = SceneManager::LoadSceneAsync("Game");
        op->allowSceneActivation = false;
        SceneManager::ProcessPendingLoads();
        int n = (int)std::lround(1 / op->progress);
        SceneManager::Reset();
        return n;
    }
    static void CloseEverything() {
        RoutineScheduler::StopAll();
        World::DestroyEverything();
        SceneManager::Reset();
    }
    static float Bar() { return GameObject::Find("Canvas")->transform()->Find("LoadingBar/Fill")->gameObject()->GetComponent<Image>()->fillAmount; }
};
}

TEST_F(Splash, TheGameStartsOnTheSplashWhoseBarStartsEmpty) {
    OpenSplash(1.5f, 6);
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(GameObject::Find("Canvas")->transform()->Find("Logo")->gameObject()->activeInHierarchy(), true);
    int frames = FramesUntilTheGame();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
    EXPECT_EQ(frames, 1 + 90) << "the Start frame, then 1.5 s of 1/60 s frames";
    Frames(1);
    EXPECT_NE(Grid::instance, nullptr);
    EXPECT_NE(GameObject::Find("Board"), nullptr);
}

TEST_F(Splash, AFastLoadWaitsForTheMinimumAndASlowOneTakesOverAsSoonAsItEnds) {
    struct Case {
        const char* what;
        float minLoadingSeconds;
        int assetsPerFrame;
        int expectedFrames;
    };
    const int n = GameSceneAssets();
    ASSERT_GT(n, 20);
    // The wait begins in the Start frame, so a minimum of k frames ends in frame k + 1.
    const Case cases[] = {
        {"fast load, 1 s minimum", 1.0f, 100, 61},
        {"fast load, 0.25 s minimum", 0.25f, n / 4, 16},
        {"slow load, 0.25 s minimum: the last asset decides", 0.25f, 1, n},
        {"slow load ending a frame after the minimum", (n - 2) / 60.0f, 1, n},
        {"minimum 0: the frame after the load began", 0.0f, 100, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSplash(c.minLoadingSeconds, c.assetsPerFrame);
        EXPECT_EQ(FramesUntilTheGame(), c.expectedFrames);
        EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
        CloseEverything();
    }
}

TEST_F(Splash, TheBarShowsTheProgressTheLoaderReports) {
    const int n = GameSceneAssets();
    OpenSplash(2.0f, 3);
    Frames(2);
    float step = Bar();
    ASSERT_NEAR(step, 3.0f / n, 1e-4) << "the bar shows in each frame what the loader reported at the end of the one before";
    for (int k = 2; OnSplash(); ++k) {
        Frames(1);
        if (!OnSplash()) break;
        EXPECT_NEAR(Bar(), std::min(1.0f, k * step), 1e-4) << "frame " << k + 1;
    }
}
