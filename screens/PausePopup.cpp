#include "screens/PausePopup.h"

#include "core/Fields.h"
#include "ui/Graphic.h"

REGISTER_COMPONENT(PausePopup)

void PausePopup::Describe(Fields& f) {
    FadingPopup::Describe(f);
    f("ReplayGameButton", ReplayGameButton);
    f("GoBackToPlayButton", GoBackToPlayButton);
}
