/*
 * A click asks the rate manager for its popup; without a manager nothing happens.
 */
#include "screens/RateButton.h"

#include "runtime/core/Fields.h"
#include "services/RateManager.h"

REGISTER_COMPONENT(RateButton)

void RateButton::Describe(Fields& f) {
    f.Method("OnClick", &RateButton::OnClick);
}

void RateButton::OnClick() {
    if (RateManager::instance) RateManager::instance->ShowDoYouLikeGamePopup();
}
