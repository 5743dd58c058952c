/*
 * Chooses between play, a rewarded continue and the game over. The spawner reaches Decide through
 * the endOfDeal hook set during static initialisation, with itself as host and its own delay.
 */
#include "game/EndOfTurn.h"

#include "runtime/core/Component.h"
#include "runtime/core/Log.h"
#include "prefs/PrefsKeys.h"
#include "game/TavrinGameManager.h"
#include "pieces/TetrimoSpawner.h"
#include "screens/GUIManager.h"
#include "services/CAdMobManager.h"

namespace {
const bool kDecidesDeals = (TetrimoSpawner::endOfDeal = [](TetrimoSpawner& spawner, bool over) {
    EndOfTurn::Decide(spawner, over, spawner.gameOverDelay);
}, true);
}  // namespace

void EndOfTurn::Decide(Component& host, bool over, float gameOverDelay) {
    if (!over) {
        Debug::Log("GAME CAN CONTINUE");
        return;
    }
    CAdMobManager* ads = CAdMobManager::s_oAdMobManager;
    // A count of 1 goes to the game over even with a video loaded, so one game gets one continue.
    if (PrefsKeys::adsVideoWatchedTimes.Get() <= 0 && ads && ads->IsRewardBasedVideoLoaded()) {
        if (GUIManager::instance) GUIManager::instance->showWatchVideoToGoon();
    } else {
        if (ads) ads->RequestRewardBasedVideo();
        if (TavrinGameManager::instance) host.StartCoroutine(TavrinGameManager::instance->GameOver(gameOverDelay));
    }
    Debug::Log("GAME OVER");
}
