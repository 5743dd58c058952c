/*
 * Drives the game's screens by scene path and simulated taps. A path is first resolved to an
 * object, and the visibility check and the tap both build on that, so tapping something absent or
 * hidden fails the test. Touch handling is installed after the base set-up and removed before the
 * base tear-down. The sound tally lives across calls and depends on being polled every frame.
 */
#include "ScreensTest.h"

#include "audio/SoundsManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/RectTransform.h"

void ScreensTest::SetUp() {
    GameTest::SetUp();
    EventSystem::Install();
    SoundsManager::audioEnabled = true;   // class-wide: a test before may have flipped it
}

void ScreensTest::TearDown() {
    EventSystem::Uninstall();
    // A test that stops while the game is paused would otherwise pass its time scale of 0 on to
    // the next.
    Time::SetTimeScale(1);
    GameTest::TearDown();
}

GameObject* ScreensTest::Object(const std::string& path) {
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    GameObject* found = nullptr;
    World::ForEachObject([&](GameObject* go) {
        // Only objects without a parent can match the first name. A root that lacks the rest of
        // the path leaves the search open for another root of the same name.
        if (found || go->name != rootName || go->transform()->parent()) return;
        if (slash == std::string::npos) {
            found = go;
        } else if (Transform* t = go->transform()->Find(path.substr(slash + 1))) {
            found = t->gameObject();
        }
    });
    return found;
}

bool ScreensTest::IsActive(const std::string& path) {
    GameObject* go = Object(path);
    return go && go->activeInHierarchy();
}

void ScreensTest::Click(const std::string& path) {
    GameObject* go = Object(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->activeInHierarchy()) << path << " is not shown";
    RectTransform* rect = go->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    Tap(rect->GetScreenCenter());
}

int ScreensTest::GameOverSoundsStarted() {
    int now = SoundSources("game_over");
    // Only rises count: polled source counts of 0, 1, 1, 0, 1 make two starts.
    if (now > gameOverSources) gameOverStarts += now - gameOverSources;
    gameOverSources = now;
    return gameOverStarts;
}

void ScreensTest::BringUpTheContinueOffer() {
    LaunchIntoLastMove();
    // The video has to be in before the last move, because without one the game ends with no
    // offer.
    Platform::scriptedAds()->Deliver("loaded");
    Platform::scriptedAds()->Flush();
    PlayTheLastMove();
    Frames(60);
}
