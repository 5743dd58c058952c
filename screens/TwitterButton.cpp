/*
 * A click hands the address from the described field to the platform's URL opener, whatever page
 * it names.
 */
#include "screens/TwitterButton.h"

#include "runtime/core/Fields.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/UrlOpener.h"

REGISTER_COMPONENT(TwitterButton)

void TwitterButton::Describe(Fields& f) {
    f("twitterURL", twitterURL);
    f.Method("OnClick", &TwitterButton::OnClick);
}

void TwitterButton::OnClick() {
    Platform::urls().Open(twitterURL);
}
