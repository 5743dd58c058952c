#pragma once
// ScreensTest: the real Game scene with the UI taking touches, as on a phone.
//
//   Object(path)              any object by its path from the scene root, inactive ones too
//   Click(path)               a tap (down, then up a frame later) at the centre of a UI element
//   IsActive(path)            the object is active in the hierarchy
//   GameOverSoundsStarted()   game-over sounds started so far (each plays in its own source)
//   Interstitials()           interstitials shown so far
//   BringUpTheContinueOffer() a rewarded video loaded, the last move played, the watch-video panel in
#include <string>

#include "../game/GameTest.h"

class GameObject;

class ScreensTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static GameObject* Object(const std::string& path);
    static bool IsActive(const std::string& path);
    void Click(const std::string& path);
    // Counts the game-over sources that appeared since the last call; call once per frame.
    int GameOverSoundsStarted();
    static int Interstitials() { return AdsCalls("interstitial.show"); }
    void BringUpTheContinueOffer();

private:
    int gameOverSources = 0;
    int gameOverStarts = 0;
};
