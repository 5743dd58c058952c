#include "screens/FacebookButton.h"

#include "core/Fields.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"

REGISTER_COMPONENT(FacebookButton)

void FacebookButton::Describe(Fields& f) {
    f("facebookPageUrl", facebookPageUrl);
    f.Method("OnClick", &FacebookButton::OnClick);
}

void FacebookButton::OnClick() {
    Platform::urls().Open(facebookPageUrl);
}
