/*
 * Switches the second-chance screen on and off and handles its two answers. Taking the chance just
 * closes the screen, while giving up closes it and then asks GameRequests to end the game.
 */
#include "screens/OneMoreChanceGUI.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "screens/GameRequests.h"

REGISTER_COMPONENT(OneMoreChanceGUI)

void OneMoreChanceGUI::Describe(Fields& f) {
    f.Method("Activate", &OneMoreChanceGUI::Activate);
    f.Method("Deactivate", &OneMoreChanceGUI::Deactivate);
    f.Method("OnOneMoreChanceButtonClick", &OneMoreChanceGUI::OnOneMoreChanceButtonClick);
    f.Method("OnGameOverButtonClick", &OneMoreChanceGUI::OnGameOverButtonClick);
}

void OneMoreChanceGUI::Activate() { gameObject()->SetActive(true); }
void OneMoreChanceGUI::Deactivate() { gameObject()->SetActive(false); }
void OneMoreChanceGUI::OnOneMoreChanceButtonClick() { Deactivate(); }

void OneMoreChanceGUI::OnGameOverButtonClick() {
    Deactivate();
    GameRequests::endAfterSecondChance();
}
