#include "screens/GUIManager.h"

#include "core/Fields.h"
#include "core/GameObject.h"
#include "game/GameStateSerializer.h"
#include "game/TavrinGameManager.h"

REGISTER_COMPONENT(GUIManager)

void GUIManager::Describe(Fields& f) {
    f("inGameGUI", inGameGUI);
    f("watchVideoToGoon", watchVideoToGoon);
    f.Method("ShowInGameGUI", &GUIManager::ShowInGameGUI);
    f.Method("HideGameOverGUI", &GUIManager::HideGameOverGUI);
    f.Method("HideMainMenuGUI", &GUIManager::HideMainMenuGUI);
    f.Method("ShowMainMenuGUI", &GUIManager::ShowMainMenuGUI);
    f.Method("showWatchVideoToGoon", &GUIManager::showWatchVideoToGoon);
    f.Method("hideWatchVideoToGoon", &GUIManager::hideWatchVideoToGoon);
}

void GUIManager::Awake() { instance = this; }

void GUIManager::ShowInGameGUI() {}
void GUIManager::HideGameOverGUI() {}
void GUIManager::HideMainMenuGUI() {}
void GUIManager::ShowMainMenuGUI() {}

void GUIManager::showWatchVideoToGoon() {
    if (watchVideoToGoon) watchVideoToGoon->gameObject()->SetActive(true);
    // What the panel's slide-in does first: the game is over unless a continue is granted.
    if (TavrinGameManager::instance) TavrinGameManager::instance->gameState = TavrinGameManager::GameState::gameover;
    GameStateSerializer::SetHasToResumeGameState(false);
}

void GUIManager::hideWatchVideoToGoon(bool wantGameOver) {
    if (watchVideoToGoon) watchVideoToGoon->gameObject()->SetActive(false);
    // Run here, not on the panel, so hiding the panel does not stop it.
    if (wantGameOver && TavrinGameManager::instance)
        StartCoroutine(TavrinGameManager::instance->DontWatchVideoAndWantGameOver(0));
}
