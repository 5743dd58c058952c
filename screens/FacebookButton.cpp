/*
 * Hands the configured page address unchanged to the platform's URL opener, with OnClick
 * registered by name in Describe.
 */
#include "screens/FacebookButton.h"

#include "runtime/core/Fields.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/UrlOpener.h"

REGISTER_COMPONENT(FacebookButton)

void FacebookButton::Describe(Fields& f) {
    f("facebookPageUrl", facebookPageUrl);
    f.Method("OnClick", &FacebookButton::OnClick);
}

void FacebookButton::OnClick() {
    Platform::urls().Open(facebookPageUrl);
}
