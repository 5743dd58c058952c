#include "services/RateManager.h"

#include "core/Log.h"

REGISTER_COMPONENT(RateManager)

void RateManager::Awake() { instance = this; }

void RateManager::ShowDoYouLikeGamePopup() { Debug::Log("ShowDoYouLikeGamePopup"); }

void RateManager::rateGame() { ShowDoYouLikeGamePopup(); }
