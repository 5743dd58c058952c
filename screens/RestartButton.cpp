#include "screens/RestartButton.h"

#include "board/Grid.h"
#include "runtime/core/Fields.h"
#include "runtime/core/Log.h"
#include "screens/GameRequests.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "services/CAdMobManager.h"

REGISTER_COMPONENT(RestartButton)

void RestartButton::Describe(Fields& f) { f.Method("OnClick", &RestartButton::OnClick); }

void RestartButton::OnClick() {
    // Leaving a game in progress costs an advert; after a game over the end
    // of the game has already shown one (or asked for a review).
    if (!GameRequests::isOver()) {
        if (CAdMobManager::s_oAdMobManager) CAdMobManager::s_oAdMobManager->showInterstitial();
        Debug::Log("----------------");
    }
    StartFreshGame();
}

void RestartButton::StartFreshGame() {
    GameRequests::startFresh();
    Grid::instance->adsVideoWatchedTimes = 0;
    PrefsKeys::adsVideoWatchedTimes.Set(0);
}
