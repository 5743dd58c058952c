/*
 * Adds two button references to the fields FadingPopup describes; the fading itself is inherited.
 */
#include "screens/PausePopup.h"

#include "runtime/core/Fields.h"
#include "runtime/ui/Graphic.h"

REGISTER_COMPONENT(PausePopup)

void PausePopup::Describe(Fields& f) {
    FadingPopup::Describe(f);
    f("ReplayGameButton", ReplayGameButton);
    f("GoBackToPlayButton", GoBackToPlayButton);
}
