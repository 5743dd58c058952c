#include "screens/TwitterButton.h"

#include "core/Fields.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"

REGISTER_COMPONENT(TwitterButton)

void TwitterButton::Describe(Fields& f) {
    f("twitterURL", twitterURL);
    f.Method("OnClick", &TwitterButton::OnClick);
}

void TwitterButton::OnClick() {
    Platform::urls().Open(twitterURL);
}
