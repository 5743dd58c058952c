#include "screens/WatchVideoToGoon.h"

#include "core/Fields.h"
#include "screens/GUIManager.h"
#include "services/CAdMobManager.h"

REGISTER_COMPONENT(WatchVideoToGoon)

void WatchVideoToGoon::Describe(Fields& f) {
    f.Method("WatchVideoToContinue", &WatchVideoToGoon::WatchVideoToContinue);
    f.Method("CloseAndGameOver", &WatchVideoToGoon::CloseAndGameOver);
}

void WatchVideoToGoon::Start() { instance = this; }

void WatchVideoToGoon::WatchVideoToContinue() {
    if (CAdMobManager::s_oAdMobManager) CAdMobManager::s_oAdMobManager->ShowRewardBasedVideo();
}

void WatchVideoToGoon::CloseAndGameOver() {
    if (GUIManager::instance) GUIManager::instance->hideWatchVideoToGoon(true);
}
