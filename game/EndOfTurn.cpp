#include "game/EndOfTurn.h"

#include "runtime/core/Component.h"
#include "runtime/core/Log.h"
#include "game/PrefsKeys.h"
#include "game/TavrinGameManager.h"
#include "screens/GUIManager.h"
#include "services/CAdMobManager.h"

void EndOfTurn::Decide(Component& host, bool over, float gameOverDelay) {
    if (!over) {
        Debug::Log("GAME CAN CONTINUE");
        return;
    }
    CAdMobManager* ads = CAdMobManager::s_oAdMobManager;
    if (PrefsKeys::adsVideoWatchedTimes.Get() <= 0 && ads && ads->IsRewardBasedVideoLoaded()) {
        GUIManager::instance->showWatchVideoToGoon();
    } else {
        if (ads) ads->RequestRewardBasedVideo();
        host.StartCoroutine(TavrinGameManager::instance->GameOver(gameOverDelay));
    }
    Debug::Log("GAME OVER");
}
