/*
 * Hides the chosen object while the button is held and shows it again on release; with no object
 * set, presses do nothing.
 */
#include "screens/ReviewButton.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"

REGISTER_COMPONENT(ReviewButton)

void ReviewButton::Describe(Fields& f) { f("objectToHide", objectToHide); }

void ReviewButton::OnPointerDown(const PointerEventData&) {
    if (objectToHide) objectToHide->SetActive(false);
}

void ReviewButton::OnPointerUp(const PointerEventData&) {
    if (objectToHide) objectToHide->SetActive(true);
}
