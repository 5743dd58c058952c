/*
 * Hands the configured address to the platform's URL opener as a mailto link, with OnClick
 * registered by name in Describe.
 */
#include "screens/EmailButton.h"

#include "runtime/core/Fields.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/UrlOpener.h"

REGISTER_COMPONENT(EmailButton)

void EmailButton::Describe(Fields& f) {
    f("emailAddress", emailAddress);
    f.Method("OnClick", &EmailButton::OnClick);
}

void EmailButton::OnClick() {
    Platform::urls().Open("mailto:" + emailAddress);
}
