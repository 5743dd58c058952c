/*
 * Reaches the pause popup through the screen manager's heads-up display; if either the display or
 * the popup is unset, a click does nothing.
 */
#include "screens/PauseButton.h"

#include "runtime/core/Fields.h"
#include "screens/GUIManager.h"
#include "screens/InGameGUI.h"
#include "screens/PausePopup.h"

REGISTER_COMPONENT(PauseButton)

void PauseButton::Describe(Fields& f) {
    f.Method("OnClick", &PauseButton::OnClick);
}

void PauseButton::OnClick() {
    GUIManager* gui = GUIManager::instance;
    if (gui->inGameGUI && gui->inGameGUI->pausePopup) StartCoroutine(gui->inGameGUI->pausePopup->Show());
}
