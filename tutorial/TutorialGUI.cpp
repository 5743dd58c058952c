#include "tutorial/TutorialGUI.h"

#include "core/Fields.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(TutorialGUI)

void TutorialGUI::Describe(Fields& f) {
    f.Method("Activate", &TutorialGUI::Activate);
    f.Method("Deactivate", &TutorialGUI::Deactivate);
}

void TutorialGUI::Activate() { gameObject()->SetActive(true); }
void TutorialGUI::Deactivate() { gameObject()->SetActive(false); }
