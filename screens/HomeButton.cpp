/*
 * A click goes to the screen manager first and then reloads the active scene by its own name,
 * whichever that is.
 */
#include "screens/HomeButton.h"

#include "runtime/core/Fields.h"
#include "runtime/core/SceneManager.h"
#include "screens/GUIManager.h"

REGISTER_COMPONENT(HomeButton)

void HomeButton::Describe(Fields& f) {
    f.Method("OnClick", &HomeButton::OnClick);
}

void HomeButton::OnClick() {
    GUIManager::instance->ShowMainMenuGUI();
    SceneManager::LoadScene(SceneManager::GetActiveSceneName());
}
