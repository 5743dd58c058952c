#include "screens/EmailButton.h"

#include "core/Fields.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"

REGISTER_COMPONENT(EmailButton)

void EmailButton::Describe(Fields& f) {
    f("emailAddress", emailAddress);
    f.Method("OnClick", &EmailButton::OnClick);
}

void EmailButton::OnClick() {
    Platform::urls().Open("mailto:" + emailAddress);
}
