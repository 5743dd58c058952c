#include "screens/ReviewButton.h"

#include "core/Fields.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(ReviewButton)

void ReviewButton::Describe(Fields& f) { f("objectToHide", objectToHide); }

void ReviewButton::OnPointerDown(const PointerEventData&) {
    if (objectToHide) objectToHide->SetActive(false);
}

void ReviewButton::OnPointerUp(const PointerEventData&) {
    if (objectToHide) objectToHide->SetActive(true);
}
